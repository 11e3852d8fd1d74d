// The Pelco codecs: where frames lie in a received stream, the meaning of every frame the panel
// builds (the same in both dialects), and the encoding for a camera's own wire address.
#include <gtest/gtest.h>

#include <vector>

#include "protocol/Commands.h"
#include "protocol/PelcoCodec.h"
#include "protocol/PelcoP.h"
#include "support/HexText.h"

namespace {

using Kind = FrameMeaning::Kind;

// Every frame the panel builds for device 9: each motion at a few speeds, every action's frames.
std::vector<PelcoFrame> FramesThePanelBuilds() {
    std::vector<PelcoFrame> frames;
    for (int motion = 0; motion <= static_cast<int>(Motion::FocusNear); ++motion) {
        for (const int speed : {1, 49, 100})
            frames.push_back(MotionFrame(static_cast<Motion>(motion), 9, speed));
    }
    frames.push_back(MotionFrameAt(Motion::LeftUp, Motion::ZoomWide, 9, 7, 63));
    for (int action = 0; action <= static_cast<int>(Action::Reset); ++action) {
        for (const int argument : {1, 7, 200}) {
            const ActionFrames built = BuildAction(static_cast<Action>(action), 9, argument);
            frames.push_back(built.first);
            if (built.count == 2) frames.push_back(built.second);
        }
    }
    for (const PelcoFrame& query : PositionQueries(9)) frames.push_back(query);
    return frames;
}

}  // namespace

TEST(FrameCodec, BothDialectsMeanTheSameForEveryFrameThePanelBuilds) {
    for (const PelcoFrame& command : FramesThePanelBuilds()) {
        const std::optional<FrameMeaning> d = ReadFrame(command.Bytes());
        const WireFrame p = ToPelcoP(command);
        const std::optional<FrameMeaning> inP = ReadFrame(p.Bytes());
        ASSERT_TRUE(d && inP) << HexText(command);
        EXPECT_EQ(*d, *inP) << HexText(command) << " / " << HexText(p);
        EXPECT_EQ(d->device, 9);
        EXPECT_NE(d->kind, Kind::Unknown) << HexText(command);
    }
}

TEST(FrameCodec, ReadsEachKind) {
    struct Case {
        const char* hex;
        Kind kind;
        int value;
    };
    const Case cases[] = {
        {"FF 05 00 00 00 00 05", Kind::Stop, 0},
        {"FF 05 00 00 01 00 06", Kind::Unknown, 0},  // a stop with a speed is nobody's
        {"FF 05 00 07 00 10 1C", Kind::GoToPreset, 16},
        {"FF 05 00 59 12 34 A4", Kind::AnswerPan, 0x1234},
        {"FF 05 00 65 01 02 6D", Kind::Reply, 0x0102},
        {"FF 05 00 A1 01 02 A9", Kind::Reply, 2},  // 0xA1 carries 8 bits
        {"FF 05 10 00 00 00 15", Kind::Unknown, 0},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> bytes = HexBytes(c.hex);
        const std::optional<FrameMeaning> meaning = kPelcoDCodec.Read(bytes);
        ASSERT_TRUE(meaning) << c.hex;
        EXPECT_EQ(meaning->kind, c.kind) << c.hex;
        EXPECT_EQ(meaning->value, c.value) << c.hex;
        EXPECT_EQ(meaning->doubt, FrameDoubt::None) << c.hex;
    }
}

TEST(FrameCodec, DoubtsAndLengths) {
    EXPECT_EQ(kPelcoDCodec.Read(HexBytes("FF 05 00 00 00 00 06"))->doubt, FrameDoubt::BadChecksum);
    EXPECT_EQ(kPelcoDCodec.Read(HexBytes("FE 05 00 00 00 00 05"))->doubt, FrameDoubt::NoStart);
    EXPECT_EQ(kPelcoPCodec.Read(HexBytes("A0 04 00 00 00 00 AE 0A"))->doubt, FrameDoubt::NoEnd);
    EXPECT_FALSE(kPelcoDCodec.Read(HexBytes("FF 05 00 00 00 00 05 00")));
    EXPECT_FALSE(kPelcoPCodec.Read(HexBytes("FF 05 00 00 00 00 05")));
    EXPECT_FALSE(ReadFrame(HexBytes("FF 05 00")));
}

TEST(FrameCodec, SplitsAReceivedStream) {
    struct Case {
        const PelcoCodec& codec;
        const char* hex;
        FrameSpan span;
    };
    const Case cases[] = {
        {kPelcoDCodec, "FF 05 00 00 00 00 05", {0, 7}},
        {kPelcoDCodec, "01 02 FF 05 00 00 00 00 05 FF", {2, 7}},
        {kPelcoDCodec, "01 02 FF 05", {2, 0}},
        {kPelcoDCodec, "01 02 03", {3, 0}},
        {kPelcoPCodec, "A0 04 00 00 00 00 AF 0B", {0, 8}},
        // A 0xA0 whose frame does not check is a stray like any other byte.
        {kPelcoPCodec, "A0 01 A0 04 00 00 00 00 AF 0B", {2, 8}},
        {kPelcoPCodec, "33 A0 04 00", {1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.codec.Split(HexBytes(c.hex)), c.span) << c.hex;
}

TEST(FrameCodec, EncodesForTheCamerasOwnWireAddress) {
    const PelcoFrame left = MotionFrame(Motion::PanLeft, 3, 49);
    // The configured way: the wire address is the device number, the frame as today.
    EXPECT_EQ(kPelcoDCodec.Encode(left, 3), WireFrame(left));
    EXPECT_EQ(kPelcoPCodec.Encode(left, 3), ToPelcoP(left));
    EXPECT_EQ(HexText(kPelcoDCodec.Encode(left, 200)), "FF C8 00 04 1F 00 EB");
    // Pelco P carries the address less one.
    EXPECT_EQ(HexText(kPelcoPCodec.Encode(left, 200)),
              HexText(ToPelcoP(MakeFrame(200, 0, 4, 31, 0))));
    EXPECT_EQ(kPelcoPCodec.Encode(left, 200).bytes[1], 199);
}
