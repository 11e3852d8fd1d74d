/*
 * Reads Pelco D and Pelco P frames into one FrameMeaning and puts commands into the codec's
 * dialect for sending. Split finds a frame in the stream, and Read then brings either dialect into
 * one Fields record in Pelco D's layout, so the code that works out the meaning is shared. From
 * there command1 and the lowest bit of command2 decide between the extended commands and motion.
 * Framing faults only travel along as a doubt and do not stop the reading. The free functions pick
 * one of two constant codecs, by frame length or by protocol.
 */
#include "protocol/PelcoCodec.h"

#include <algorithm>

#include "protocol/PelcoP.h"

namespace {

constexpr uint8_t kPelcoDSync = 0xFF;
constexpr size_t kPelcoDSize = sizeof(PelcoFrame);

// Pelco D's command bits.
constexpr uint8_t kPanRight = 0x02;
constexpr uint8_t kPanLeft = 0x04;
constexpr uint8_t kTiltUp = 0x08;
constexpr uint8_t kTiltDown = 0x10;
constexpr uint8_t kZoomTele = 0x20;
constexpr uint8_t kZoomWide = 0x40;
constexpr uint8_t kFocusFar = 0x80;
constexpr uint8_t kFocusNear = 0x01;  // command1
// Tested in command2, unlike kFocusNear, which has the same value but sits in command1.
constexpr uint8_t kExtendedBit = 0x01;

// Pelco P's focus bits in data byte 1.
constexpr uint8_t kPFocusFar = 0x01;
constexpr uint8_t kPFocusNear = 0x02;

// Extended commands (command2 with command1 0).
constexpr uint8_t kSetPreset = 0x03;
constexpr uint8_t kClearPreset = 0x05;
constexpr uint8_t kGoToPreset = 0x07;
constexpr uint8_t kSetAux = 0x09;
constexpr uint8_t kClearAux = 0x0B;
constexpr uint8_t kQueryPan = 0x51;
constexpr uint8_t kQueryTilt = 0x53;
constexpr uint8_t kQueryZoom = 0x55;
constexpr uint8_t kAnswerPan = 0x59;
constexpr uint8_t kAnswerTilt = 0x5B;
constexpr uint8_t kAnswerZoom = 0x5D;
// The replies the panel stores: 'e', 'g', 'm', 'o', 'a', 'c', 'i', 'k' and 0xA1.
constexpr uint8_t kReplyA1 = 0xA1;
// Each code is odd, so it carries kExtendedBit; an even one would be read as motion and never be
// looked up here.
constexpr std::array<uint8_t, 9> kReplyCodes{'e', 'g', 'm', 'o', 'a', 'c', 'i', 'k', kReplyA1};

// The frame in Pelco D's field names.
struct Fields {
    // Wider than a byte because Pelco P adds 1 to the wire address: 255 becomes 256.
    int device = 0;
    uint8_t command1 = 0;
    uint8_t command2 = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    FrameDoubt doubt = FrameDoubt::None;
};

Fields PelcoDFields(std::span<const uint8_t> bytes) {
    const PelcoFrame frame = PelcoFrame::FromBytes(bytes.data());
    Fields fields{frame.address, frame.command1, frame.command2, frame.data1, frame.data2};
    // The start byte is judged first, so a frame with both faults reports NoStart only.
    if (frame.sync != kPelcoDSync) {
        fields.doubt = FrameDoubt::NoStart;
    } else if (!ChecksumIsRight(frame)) {
        fields.doubt = FrameDoubt::BadChecksum;
    }
    return fields;
}

Fields PelcoPFields(std::span<const uint8_t> bytes) {
    Fields fields{bytes[1] + 1, bytes[2], bytes[3], bytes[4], bytes[5]};
    // Pelco P keeps both focus bits in data byte 1, Pelco D has near in command1 and far in
    // command2, so they are moved: 0x02 becomes command1 0x01, and 0x01 becomes command2 0x80.
    // Unmoved, far would read as near. Extended commands have no focus bits there and keep their
    // bytes.
    if ((fields.command2 & kExtendedBit) == 0) {
        const uint8_t focus = bytes[2] & (kPFocusFar | kPFocusNear);
        fields.command1 =
            static_cast<uint8_t>((bytes[2] & ~focus) | ((focus & kPFocusNear) ? kFocusNear : 0));
        fields.command2 = static_cast<uint8_t>(bytes[3] | ((focus & kPFocusFar) ? kFocusFar : 0));
    }
    if (bytes[0] != kPelcoPStart) {
        fields.doubt = FrameDoubt::NoStart;
    } else if (bytes[6] != kPelcoPEnd) {
        fields.doubt = FrameDoubt::NoEnd;
    } else if (bytes[7] != PelcoPCheck(bytes.data())) {
        fields.doubt = FrameDoubt::BadChecksum;
    }
    return fields;
}

using Kind = FrameMeaning::Kind;

FrameMeaning Unknown(FrameMeaning meaning, const Fields& f) {
    meaning.kind = Kind::Unknown;
    meaning.raw = {f.command1, f.command2, f.data1, f.data2};
    return meaning;
}

FrameMeaning MotionMeaning(FrameMeaning meaning, const Fields& f) {
    constexpr uint8_t kKnown =
        kPanRight | kPanLeft | kTiltUp | kTiltDown | kZoomTele | kZoomWide | kFocusFar;
    // kKnown adds up to 0xFE, so the one bit it refuses in command2 is 0x01. That gets here only
    // with a non-zero command1, for example 0x01 and 0x03, which is neither a clean motion nor an
    // extended command.
    if ((f.command1 & ~kFocusNear) != 0 || (f.command2 & ~kKnown) != 0) return Unknown(meaning, f);
    if (f.command1 == 0 && f.command2 == 0) {
        // A stop must have both speeds zero; with any speed left in it the frame is Unknown.
        if (f.data1 != 0 || f.data2 != 0) return Unknown(meaning, f);
        meaning.kind = Kind::Stop;
        return meaning;
    }
    constexpr std::array<std::pair<uint8_t, uint8_t>, 7> kBits{{{kPanLeft, kMoveLeft},
                                                                {kPanRight, kMoveRight},
                                                                {kTiltUp, kMoveUp},
                                                                {kTiltDown, kMoveDown},
                                                                {kZoomTele, kMoveZoomTele},
                                                                {kZoomWide, kMoveZoomWide},
                                                                {kFocusFar, kMoveFocusFar}}};
    meaning.kind = Kind::Motion;
    // Wire bits and MotionBit values differ, hence the table: command2 0x0C (left and up) gives
    // bits 0x05. Opposite directions set together are both passed on.
    for (const auto& [wire, bit] : kBits) {
        if (f.command2 & wire) meaning.bits |= bit;
    }
    if (f.command1 & kFocusNear) meaning.bits |= kMoveFocusNear;
    meaning.panSpeed = f.data1;
    meaning.tiltSpeed = f.data2;
    return meaning;
}

std::optional<Kind> NumberedKind(uint8_t command) {
    switch (command) {
        case kSetPreset: return Kind::SetPreset;
        case kClearPreset: return Kind::ClearPreset;
        case kGoToPreset: return Kind::GoToPreset;
        case kSetAux: return Kind::AuxOn;
        case kClearAux: return Kind::AuxOff;
        default: return std::nullopt;
    }
}

std::optional<Kind> ValueKind(uint8_t command) {
    switch (command) {
        case kQueryPan: return Kind::QueryPan;
        case kQueryTilt: return Kind::QueryTilt;
        case kQueryZoom: return Kind::QueryZoom;
        case kAnswerPan: return Kind::AnswerPan;
        case kAnswerTilt: return Kind::AnswerTilt;
        case kAnswerZoom: return Kind::AnswerZoom;
        default: return std::nullopt;
    }
}

FrameMeaning ExtendedMeaning(FrameMeaning meaning, const Fields& f) {
    // Preset and AUX numbers are one byte. With a non-zero data1 these commands match nothing
    // further down either and end as Unknown.
    if (f.data1 == 0) {
        if (const std::optional<Kind> kind = NumberedKind(f.command2)) {
            meaning.kind = *kind;
            meaning.value = f.data2;
            return meaning;
        }
    }
    // High byte first: an AnswerPan with data 0x23 0x28 gives 35 * 256 + 40 = 9000, which is 90.00
    // degrees.
    meaning.value = f.data1 * 256 + f.data2;
    if (const std::optional<Kind> kind = ValueKind(f.command2)) {
        meaning.kind = *kind;
        return meaning;
    }
    if (std::ranges::find(kReplyCodes, f.command2) == kReplyCodes.end()) return Unknown(meaning, f);
    meaning.kind = Kind::Reply;
    meaning.replyCode = f.command2;
    // Replaces the 16-bit value set above, so data1 is ignored, as DecodeReply does.
    if (f.command2 == kReplyA1) meaning.value = f.data2;  // an 8-bit value
    return meaning;
}

FrameSpan SplitPelcoD(std::span<const uint8_t> stream) {
    // Only the sync byte is looked for; a wrong checksum is left for Read to report. Without a
    // sync byte the whole stream is skipped.
    const auto sync = std::ranges::find(stream, kPelcoDSync);
    const auto skip = static_cast<size_t>(sync - stream.begin());
    return {skip, stream.size() - skip >= kPelcoDSize ? kPelcoDSize : 0};
}

FrameSpan SplitPelcoP(std::span<const uint8_t> stream) {
    for (size_t at = 0; at < stream.size(); ++at) {
        if (stream[at] != kPelcoPStart) continue;
        // Too few bytes to judge this start, so it is kept as the possible beginning of a frame
        // until more arrive.
        if (stream.size() - at < kPelcoPSize) return {at, 0};
        // A start value may also occur inside a frame, so a candidate that fails the check costs
        // one byte, not eight, and the search goes on right behind it.
        if (IsWholePelcoPFrame(stream.data() + at)) return {at, kPelcoPSize};
    }
    return {stream.size(), 0};
}

}  // namespace

const PelcoCodec kPelcoDCodec{FrameProtocol::PelcoD};
const PelcoCodec kPelcoPCodec{FrameProtocol::PelcoP};

FrameSpan PelcoCodec::Split(std::span<const uint8_t> stream) const {
    return dialect_ == FrameProtocol::PelcoP ? SplitPelcoP(stream) : SplitPelcoD(stream);
}

std::optional<FrameMeaning> PelcoCodec::Read(std::span<const uint8_t> frame) const {
    const bool pelcoP = dialect_ == FrameProtocol::PelcoP;
    // The field readers index fixed positions without checking, so the length must be settled here
    // first.
    if (frame.size() != (pelcoP ? kPelcoPSize : kPelcoDSize)) return std::nullopt;
    const Fields f = pelcoP ? PelcoPFields(frame) : PelcoDFields(frame);
    FrameMeaning meaning;
    meaning.device = f.device;
    meaning.doubt = f.doubt;
    const bool extended = f.command1 == 0 && (f.command2 & kExtendedBit);
    return extended ? ExtendedMeaning(meaning, f) : MotionMeaning(meaning, f);
}

WireFrame PelcoCodec::Encode(const PelcoFrame& command, uint8_t wireAddress) const {
    // The check byte covers the address, so a new address needs a newly built frame, not just a
    // changed byte.
    const PelcoFrame addressed = command.address == wireAddress
                                     ? command
                                     : MakeFrame(wireAddress, command.command1, command.command2,
                                                 command.data1, command.data2);
    return InProtocol(dialect_, addressed);
}

const FrameCodec* CodecOfBytes(std::span<const uint8_t> frame) {
    if (frame.size() == kPelcoDSize) return &kPelcoDCodec;
    if (frame.size() == kPelcoPSize) return &kPelcoPCodec;
    return nullptr;
}

const FrameCodec& CodecOf(FrameProtocol protocol) {
    // Any protocol other than Pelco P gets the Pelco D codec.
    return protocol == FrameProtocol::PelcoP ? static_cast<const FrameCodec&>(kPelcoPCodec)
                                             : kPelcoDCodec;
}

std::optional<FrameMeaning> ReadFrame(std::span<const uint8_t> frame) {
    const FrameCodec* codec = CodecOfBytes(frame);
    return codec == nullptr ? std::nullopt : codec->Read(frame);
}
