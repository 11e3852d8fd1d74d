/*
 * Names the kind of a command and puts it into words without keeping any state. ClassifyFrame
 * picks the kind, and each word function expects a frame of its own kind. Pelco P frames go
 * through CommandOfPelcoP first, so the other functions deal with a single bit layout.
 */
#include "FrameWords.h"

#include <string_view>

#include "CommandBits.h"
#include "Hex.h"
#include "PositionQuery.h"

namespace {

using namespace CommandBit;

// Standard command bits and their words, in the order they are printed.
struct Bit {
    bool inCommand1;
    uint8_t mask;
    std::string_view words;
};
constexpr Bit kZoomFocusIris[] = {
    {false, kZoomTele, "zoom tele"}, {false, kZoomWide, "zoom wide"},
    {false, kFocusFar, "focus far"}, {true, kFocusNear, "focus near"},
    {true, kIrisOpen, "iris open"},  {true, kIrisClose, "iris close"},
};
constexpr uint8_t kKnownCommand1 = kFocusNear | kIrisOpen | kIrisClose;

void Append(std::string& text, std::string_view words) {
    if (!text.empty()) text += ' ';
    text += words;
}

// Opposite bits set together are reported as such instead of one winning. An empty result means
// neither bit is set, which MotionWords uses to choose the speed bytes.
std::string_view Direction(uint8_t bits, uint8_t first, std::string_view firstWord, uint8_t second,
                           std::string_view secondWord) {
    if ((bits & first) && (bits & second)) return "both ways";
    return (bits & first) ? firstWord : (bits & second) ? secondWord : std::string_view{};
}

}  // namespace

PelcoFrame CommandOfPelcoP(const WireFrame& frame) {
    constexpr uint8_t kPFocusFar = 0x01;
    const uint8_t data1 = frame.bytes[2];
    // Bit 0x80 of the Pelco P byte is dropped, and focus far comes from data1 instead. With data1
    // 0x03, command2 gains 0x80 and command1 becomes 0x01, focus near.
    const auto command2 = static_cast<uint8_t>((frame.bytes[3] & ~kFocusFar) |
                                               ((data1 & kPFocusFar) ? kFocusFar : 0));
    return MakeFrame(frame.bytes[1], static_cast<uint8_t>(data1 >> 1), command2, frame.bytes[4],
                     frame.bytes[5]);
}

bool IsReplyCode(uint8_t command2) {
    return std::string_view("egmoacik").find(static_cast<char>(command2)) !=
               std::string_view::npos ||
           command2 == kReplyA1;
}

FrameKind ClassifyFrame(const PelcoFrame& f) {
    // Must come before the motion test: command2 is 0 here, so the stop frame would pass as a
    // standard command too.
    if (f.command1 == 0 && f.command2 == 0 && f.data1 == 0 && f.data2 == 0) return FrameKind::Stop;
    if (!(f.command2 & kExtended)) return FrameKind::Motion;
    // Replies and position answers are recognized before the test of command1 and data1 below,
    // because their data1 is the high byte of a value: 4660 has 0x12 there.
    if (IsReplyCode(f.command2)) return FrameKind::Reply;
    if (QueriedAxis(f)) return FrameKind::PositionQuery;
    if (AnsweredAxis(f)) return FrameKind::PositionAnswer;
    // Presets and auxiliaries carry their number in data2 alone. Command2 0x07 with data1 1 is
    // therefore not taken as a preset call.
    if (f.command1 != 0 || f.data1 != 0) return FrameKind::OtherExtended;
    switch (f.command2) {
        case 0x03: return FrameKind::SetPreset;
        case 0x05: return FrameKind::ClearPreset;
        case 0x07: return FrameKind::GoToPreset;
        case 0x09: return FrameKind::SetAux;
        case 0x0B: return FrameKind::ClearAux;
        default: return FrameKind::OtherExtended;
    }
}

std::string MotionWords(const PelcoFrame& f) {
    if (ClassifyFrame(f) == FrameKind::Stop) return "stop";
    std::string text;
    const std::string_view pan = Direction(f.command2, kPanLeft, "left", kPanRight, "right");
    const std::string_view tilt = Direction(f.command2, kTiltUp, "up", kTiltDown, "down");
    if (!pan.empty()) Append(text, "pan " + std::string(pan));
    if (!tilt.empty()) Append(text, "tilt " + std::string(tilt));
    if (!pan.empty() && !tilt.empty()) {
        Append(text, "speed " + std::to_string(f.data1) + "/" + std::to_string(f.data2));
    } else if (!pan.empty() || !tilt.empty()) {
        // A single axis shows its own speed byte, data1 for pan and data2 for tilt.
        Append(text, "speed " + std::to_string(pan.empty() ? f.data2 : f.data1));
    }
    for (const Bit& bit : kZoomFocusIris) {
        if ((bit.inCommand1 ? f.command1 : f.command2) & bit.mask) Append(text, bit.words);
    }
    // The whole byte is printed, known bits included: 0x12 gives "iris open command1 0x12".
    if (f.command1 & ~kKnownCommand1) Append(text, "command1 0x" + HexByte(f.command1));
    // Speed bytes without a pan or tilt bit mean nothing but are shown, not hidden.
    if (pan.empty() && tilt.empty() && (f.data1 || f.data2)) {
        Append(text, "data " + HexByte(f.data1) + " " + HexByte(f.data2));
    }
    return text;
}

std::string ReplyWords(const PelcoFrame& f) {
    if (f.command2 == kReplyA1) return "reply A1 " + std::to_string(f.data2);
    return std::string("reply '") + static_cast<char>(f.command2) + "' " +
           std::to_string(f.data1 * 256 + f.data2);
}

std::string PositionAnswerWords(const PelcoFrame& f) {
    // The fallback to pan keeps the function from reading an empty optional if the frame is no
    // position answer.
    const PositionAxis axis = AnsweredAxis(f).value_or(PositionAxis::Pan);
    return AxisName(axis) + " position " +
           PositionValueWords(axis, static_cast<uint16_t>(f.data1 * 256 + f.data2));
}

std::string OtherExtendedWords(const PelcoFrame& f) {
    std::string text =
        "extended 0x" + HexByte(f.command2) + " data " + HexByte(f.data1) + " " + HexByte(f.data2);
    if (f.command1) text += " command1 0x" + HexByte(f.command1);
    return text;
}
