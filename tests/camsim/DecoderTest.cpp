// The simulator reads exactly what the panel's own command builders produce.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Monitor.h"
#include "protocol/Commands.h"
#include "protocol/PelcoP.h"
#include "support/HexText.h"

namespace {

// Joins the frames in order with nothing between them, as they would arrive on the wire.
std::vector<uint8_t> BytesOf(const std::vector<PelcoFrame>& frames) {
    std::vector<uint8_t> bytes;
    for (const PelcoFrame& frame : frames) {
        const auto b = frame.Bytes();
        bytes.insert(bytes.end(), b.begin(), b.end());
    }
    return bytes;
}

std::vector<PelcoFrame> FramesOf(Action action, uint8_t address, int argument = 0) {
    const ActionFrames built = BuildAction(action, address, argument);
    // The count decides how many frames are real; a single-frame action must not contribute its
    // second member.
    if (built.count == 1) return {built.first};
    return {built.first, built.second};
}

// Every line the monitor gives for the bytes, pushed in pieces cut at the given offsets.
std::vector<std::string> Lines(Monitor& monitor, const std::vector<uint8_t>& bytes,
                               std::vector<size_t> cuts = {}, const std::string& sender = "s") {
    std::vector<std::string> lines;
    // The end is added as a last cut so that the final piece is pushed too; with no cuts given,
    // everything goes in one push. The vector is a copy, so the caller's list stays as it was.
    cuts.push_back(bytes.size());
    size_t from = 0;
    for (size_t cut : cuts) {
        // Cuts must ascend and stay within the bytes, because the piece length is an unsigned
        // subtraction. A cut at 3 in 14 bytes pushes 3 bytes, then 11. The monitor is drained
        // after each piece, before it sees the next.
        monitor.Push(sender, {bytes.data() + from, cut - from});
        from = cut;
        while (auto outcome = monitor.Next(sender)) lines.push_back(outcome->line);
    }
    return lines;
}

std::vector<std::string> Lines(const std::vector<uint8_t>& bytes) {
    // A new monitor per call, so no partial frame or camera state carries over from an earlier
    // call.
    Monitor monitor({});
    return Lines(monitor, bytes);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// An action of two frames lists two lines, in the order sent.
struct Row {
    const char* name;
    std::vector<PelcoFrame> frames;
    std::vector<std::string> lines;
};

class FrameWordsTable : public ::testing::TestWithParam<Row> {};

TEST_P(FrameWordsTable, EachFrameGivesItsLine) {
    // A row's frames share one monitor, which lets a second frame's line depend on the first: the
    // auto scan line can name speed 2 because the preset 72 frame chose it.
    EXPECT_EQ(Lines(BytesOf(GetParam().frames)), GetParam().lines);
}

// Answers combine two data bytes, high byte first: 0x12 and 0x34 give 4660. Positions are in
// hundredths of a degree: 0x8C9F is 35999, or 359.99. Tilt counts downwards from the horizon, so
// 0x1194 is 4500, 45.00 below, while 0x8AAC is 35500, which is 360.00 - 355.00 = 5.00 above.
// 0xFFFF is beyond a full circle for tilt but an ordinary value for zoom. At full speed the rows
// differ by direction: left and down give 63, right and up give 64.
INSTANTIATE_TEST_SUITE_P(
    PanelFrames, FrameWordsTable,
    ::testing::Values(
        Row{"PanLeft", {MotionFrame(Motion::PanLeft, 1, 49)}, {"addr 1 pan left speed 31"}},
        Row{"PanRight", {MotionFrame(Motion::PanRight, 2, 100)}, {"addr 2 pan right speed 64"}},
        Row{"TiltUp", {MotionFrame(Motion::TiltUp, 1, 49)}, {"addr 1 tilt up speed 31"}},
        Row{"TiltDown", {MotionFrame(Motion::TiltDown, 1, 1)}, {"addr 1 tilt down speed 1"}},
        Row{"LeftDown",
            {MotionFrame(Motion::LeftDown, 1, 100)},
            {"addr 1 pan left tilt down speed 63/63"}},
        Row{"RightUp",
            {MotionFrame(Motion::RightUp, 1, 100)},
            {"addr 1 pan right tilt up speed 64/64"}},
        Row{"ZoomTele", {MotionFrame(Motion::ZoomTele, 1, 49)}, {"addr 1 zoom tele"}},
        Row{"ZoomWide", {MotionFrame(Motion::ZoomWide, 1, 49)}, {"addr 1 zoom wide"}},
        Row{"FocusFar", {MotionFrame(Motion::FocusFar, 1, 49)}, {"addr 1 focus far"}},
        Row{"FocusNear", {MotionFrame(Motion::FocusNear, 5, 49)}, {"addr 5 focus near"}},
        Row{"IrisOpen", {MakeFrame(1, 0x02, 0, 0, 0)}, {"addr 1 iris open"}},
        Row{"Stop", {StopFrame(1)}, {"addr 1 stop"}},
        Row{"GoToPreset", FramesOf(Action::GoToPreset, 64, 16), {"addr 64 preset 16 go"}},
        Row{"GoToPreset255", FramesOf(Action::GoToPreset, 64, 255), {"addr 64 preset 255 go"}},
        Row{"SetPreset", FramesOf(Action::SetPreset, 1, 16), {"addr 1 preset 16 set"}},
        Row{"ClearPreset", FramesOf(Action::ClearPreset, 1, 16), {"addr 1 preset 16 clear"}},
        Row{"AuxOn",
            FramesOf(Action::AuxOn, 1, 3),
            {"addr 1 AUX 3 on", "addr 1 preset 90 go (AUX confirm)"}},
        Row{"AuxOff",
            FramesOf(Action::AuxOff, 1, 7),
            {"addr 1 AUX 7 off", "addr 1 preset 91 go (AUX confirm)"}},
        Row{"Menu", FramesOf(Action::CameraMenu, 1), {"addr 1 menu"}},
        Row{"AutoScan2",
            FramesOf(Action::AutoScan2, 1),
            {"addr 1 preset 72 go (auto scan speed 2 chosen)", "addr 1 auto scan speed 2"}},
        Row{"AutoPan3",
            FramesOf(Action::AutoPan3, 1),
            {"addr 1 preset 77 go (auto pan speed 3 chosen)", "addr 1 auto pan speed 3"}},
        Row{"ScanPanOff", FramesOf(Action::ScanOrPanOff, 1), {"addr 1 scan/pan off"}},
        Row{"LeftLimit", FramesOf(Action::SetLeftLimit, 1), {"addr 1 left limit"}},
        Row{"RightLimit", FramesOf(Action::SetRightLimit, 1), {"addr 1 right limit"}},
        Row{"Reset", FramesOf(Action::Reset, 1), {"addr 1 reset"}},
        Row{"ReplyA", {MakeFrame(1, 0, 'a', 0x12, 0x34)}, {"addr 1 reply 'a' 4660"}},
        Row{"ReplyA1", {MakeFrame(1, 0, 0xA1, 0x77, 0x05)}, {"addr 1 reply A1 5"}},
        Row{"QueryPan",
            {MakeFrame(2, 0, 0x51, 0, 0)},
            {"addr 2 query pan position, answer 0 (0.00 deg)"}},
        Row{"QueryTilt",
            {MakeFrame(2, 0, 0x53, 0, 0)},
            {"addr 2 query tilt position, answer 0 (0.00 deg below the horizon)"}},
        Row{"QueryZoom", {MakeFrame(2, 0, 0x55, 0, 0)}, {"addr 2 query zoom position, answer 0"}},
        Row{"PanAnswer",
            {MakeFrame(1, 0, 0x59, 0x8C, 0x9F)},
            {"addr 1 pan position 35999 (359.99 deg)"}},
        Row{"TiltAnswerBelow",
            {MakeFrame(1, 0, 0x5B, 0x11, 0x94)},
            {"addr 1 tilt position 4500 (45.00 deg below the horizon)"}},
        Row{"TiltAnswerAbove",
            {MakeFrame(1, 0, 0x5B, 0x8A, 0xAC)},
            {"addr 1 tilt position 35500 (5.00 deg above the horizon)"}},
        Row{"TiltAnswerOutOfRange",
            {MakeFrame(1, 0, 0x5B, 0xFF, 0xFF)},
            {"addr 1 tilt position 65535 (out of range)"}},
        Row{"ZoomAnswer", {MakeFrame(1, 0, 0x5D, 0xFF, 0xFF)}, {"addr 1 zoom position 65535"}},
        Row{"OtherExtended", {MakeFrame(1, 0, 0x1F, 0, 5)}, {"addr 1 extended 0x1F data 00 05"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameSplitting, BadChecksumIsFlaggedCountedAndNotAnswered) {
    Monitor monitor({});
    // The checksum is the sum of the five bytes after 0xFF: 01 + 00 + 04 + 1F + 00 = 24, so the
    // final 25 is off by one.
    const std::vector<uint8_t> bytes{0xFF, 0x01, 0x00, 0x04, 0x1F, 0x00, 0x25};
    monitor.Push("s", bytes);
    const auto outcome = monitor.Next("s");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->line, "bad checksum: FF 01 00 04 1F 00 25 (expected 24)");
    // A bad frame still counts as a frame, but it names no address to reply to and creates no
    // camera in the table.
    EXPECT_TRUE(outcome->isFrame);
    EXPECT_FALSE(outcome->replyAddress);
    EXPECT_EQ(monitor.Table().Find(1), nullptr);
}

TEST(FrameSplitting, StrayBytesBeforeASyncAreFlaggedAndTheFrameStillRead) {
    EXPECT_EQ(Lines({0x01, 0x02, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01}),
              (std::vector<std::string>{"stray bytes: 01 02", "addr 1 stop"}));
}

TEST(FrameSplitting, AFrameCutAnywhereAcrossReadsReadsTheSame) {
    // Preset 255 puts 0xFF, the sync value, inside the second frame, so a cut there also checks
    // that a data byte is not taken for a new start.
    const std::vector<uint8_t> bytes =
        BytesOf({MotionFrame(Motion::PanLeft, 1, 49), FramesOf(Action::GoToPreset, 64, 255)[0]});
    const std::vector<std::string> whole = Lines(bytes);
    // Checked first, because the comparisons below would also pass if both sides were equally
    // empty.
    ASSERT_EQ(whole.size(), 2u);
    // Cuts start at 1 and stop before the size, so both pieces hold at least one byte.
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        Monitor monitor({});
        EXPECT_EQ(Lines(monitor, bytes, {cut}), whole) << "cut at " << cut;
    }
    Monitor byteByByte({});
    // Holds the offsets from 1 to size - 1; Lines adds the end itself, which makes each push
    // exactly one byte.
    std::vector<size_t> everyByte;
    for (size_t i = 1; i < bytes.size(); ++i) everyByte.push_back(i);
    EXPECT_EQ(Lines(byteByByte, bytes, everyByte), whole);
}

TEST(FrameSplitting, SendersKeepTheirOwnPartialFrames) {
    Monitor monitor({});
    const auto a = MotionFrame(Motion::PanLeft, 1, 49).Bytes();
    const auto b = StopFrame(2).Bytes();
    // Three of the seven bytes arrive, then a complete frame from another sender. The partial
    // frame must neither produce a line nor mix with the other sender's bytes, and the last four
    // bytes then complete it.
    monitor.Push("a", {a.data(), 3});
    monitor.Push("b", b);
    EXPECT_FALSE(monitor.Next("a"));
    ASSERT_TRUE(monitor.Next("b"));
    monitor.Push("a", {a.data() + 3, 4});
    const auto outcome = monitor.Next("a");
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->line, "addr 1 pan left speed 31");
}

TEST(FrameSplitting, JunkIsReportedInRunsBeforeASyncAndLeftoversAtTheEnd) {
    Monitor monitor({});
    // Two bytes more than the limit, 18 in all: the first 16 are reported at once as a full run,
    // and the last two are held back until the 0xFF of the next push ends the run.
    const std::vector<uint8_t> junk(FrameSplitter::kStrayRunLimit + 2, 0x55);
    const std::string run16 = "stray bytes: 55 55 55 55 55 55 55 55 55 55 55 55 55 55 55 55";
    EXPECT_EQ(Lines(monitor, junk), (std::vector<std::string>{run16}));
    EXPECT_EQ(Lines(monitor, {0xFF, 0x01, 0x00}), (std::vector<std::string>{"stray bytes: 55 55"}));
    // Flush reports the unfinished frame and clears it, so a second call has nothing to give.
    EXPECT_EQ(monitor.Flush(), (std::vector<std::string>{"incomplete frame: FF 01 00"}));
    EXPECT_TRUE(monitor.Flush().empty());
}

TEST(OutputStyleTest, RawAddsTheBytesAndFromTheSender) {
    // The sender goes before the line and the frame's bytes after it in brackets, so the two
    // options can be combined.
    Monitor monitor({.raw = true, .from = true});
    EXPECT_EQ(Lines(monitor, BytesOf({StopFrame(1)}), {}, "127.0.0.1:4000"),
              (std::vector<std::string>{"127.0.0.1:4000 addr 1 stop [FF 01 00 00 00 00 01]"}));
}

// Pelco P frames, told by their 0xA0 start byte, read as the Pelco D commands they carry;
// the address is the frame's own byte (device 1 is P addr 0).
TEST(PelcoPFrames, EachActionGivesTheLineOfItsPelcoDCommand) {
    struct PRow {
        std::vector<PelcoFrame> commands;
        std::vector<std::string> lines;
    };
    const PRow rows[] = {
        {{MotionFrame(Motion::PanLeft, 1, 49)}, {"P addr 0 pan left speed 31"}},
        {{MotionFrame(Motion::LeftDown, 1, 100)}, {"P addr 0 pan left tilt down speed 63/63"}},
        {{MotionFrame(Motion::TiltUp, 64, 49)}, {"P addr 63 tilt up speed 31"}},
        {{MotionFrame(Motion::ZoomWide, 1, 49)}, {"P addr 0 zoom wide"}},
        {{MotionFrame(Motion::FocusFar, 1, 49)}, {"P addr 0 focus far"}},
        {{MotionFrame(Motion::FocusNear, 1, 49)}, {"P addr 0 focus near"}},
        {{StopFrame(1)}, {"P addr 0 stop"}},
        {FramesOf(Action::GoToPreset, 64, 255), {"P addr 63 preset 255 go"}},
        {FramesOf(Action::AuxOn, 1, 3),
         {"P addr 0 AUX 3 on", "P addr 0 preset 90 go (AUX confirm)"}},
        {FramesOf(Action::AutoPan3, 1),
         {"P addr 0 preset 77 go (auto pan speed 3 chosen)", "P addr 0 auto pan speed 3"}},
        {FramesOf(Action::Reset, 1), {"P addr 0 reset"}},
    };
    for (const PRow& row : rows) {
        // Names the row in a failure message by its first line, so each row needs at least one.
        SCOPED_TRACE(row.lines.front());
        std::vector<uint8_t> bytes;
        for (const PelcoFrame& command : row.commands) {
            // The commands are built for Pelco D and converted here, so the address drops by one:
            // device 64 becomes P addr 63.
            const WireFrame frame = ToPelcoP(command);
            bytes.insert(bytes.end(), frame.Bytes().begin(), frame.Bytes().end());
        }
        // Each row gets its own monitor, so a confirm or speed choice cannot come from the row
        // before.
        EXPECT_EQ(Lines(bytes), row.lines);
    }
    // The iris bits of data byte 1, which the panel never sends.
    EXPECT_EQ(Lines(HexBytes("A0 02 0C 00 00 00 AF 01")),
              (std::vector<std::string>{"P addr 2 iris open iris close"}));
}

TEST(PelcoPFrames, MixedWithPelcoDStraysAndBadFramesInAnyPieces) {
    // The last byte of a Pelco P frame is the XOR of the bytes before it: A0 ^ 04 ^ 1F ^ AF = 14.
    // The third frame, counting both protocols, ends in 0E although A0 ^ AF is 0F, so its checksum
    // is bad. In the fourth, A0 ^ AE = 0E matches, which leaves the end byte as the one error. The
    // good frame at the end shows that reading recovers after both.
    const std::vector<uint8_t> bytes = HexBytes(
        "01 A0 00 00 04 1F 00 AF 14 FF 01 00 00 00 00 01 A0 00 00 00 00 00 AF 0E "
        "A0 00 00 00 00 00 AE 0E A0 00 00 00 00 00 AF 0F");
    const std::vector<std::string> lines{"stray bytes: 01",
                                         "P addr 0 pan left speed 31",
                                         "addr 1 stop",
                                         "bad checksum: A0 00 00 00 00 00 AF 0E (expected 0F)",
                                         "bad end byte: A0 00 00 00 00 00 AE 0E (expected AF)",
                                         "P addr 0 stop"};
    for (size_t cut = 1; cut < bytes.size(); ++cut) {
        Monitor monitor({});
        EXPECT_EQ(Lines(monitor, bytes, {cut}), lines) << "cut at " << cut;
    }
    Monitor monitor({});
    // An unfinished frame gives no line while more bytes may follow; only the flush reports it.
    EXPECT_EQ(Lines(monitor, HexBytes("A0 00 00")), std::vector<std::string>{});
    EXPECT_EQ(monitor.Flush(), (std::vector<std::string>{"incomplete frame: A0 00 00"}));
}

TEST(PelcoPFrames, AreAnsweredInPelcoPAndKeptApartFromPelcoD) {
    Monitor monitor({});
    // Both frames carry address 0, one in each protocol, so the start byte is all that separates
    // the two cameras.
    monitor.Push("s", HexBytes("A0 00 00 04 1F 00 AF 14 FF 00 00 00 00 00 00"));
    const auto pFrame = monitor.Next("s");
    // Both optionals are checked before the reply address is read, as an empty one must not be
    // dereferenced.
    ASSERT_TRUE(pFrame && pFrame->replyAddress);
    EXPECT_EQ(*pFrame->replyAddress, (ReplyTarget{0, true}));
    const auto dFrame = monitor.Next("s");
    ASSERT_TRUE(dFrame && dFrame->replyAddress);
    EXPECT_EQ(*dFrame->replyAddress, (ReplyTarget{0, false}));
    // Each protocol has its own entry for address 0: the stop affects the Pelco D camera while the
    // Pelco P one goes on panning.
    EXPECT_EQ(monitor.Table().Text(),
              "state addr 0: stopped, AUX all off, scan/pan off, frames 1\n"
              "state P addr 0: pan left speed 31, AUX all off, scan/pan off, frames 1");

    // The value is sent high byte first after the letter 0x61. For address 6 the Pelco P XOR is
    // 4E; for address 1 the Pelco D sum is 01 + 61 + 12 + 34 = A8.
    const CannedReply a{'a', 0x1234};
    EXPECT_EQ(HexText(BuildReply(a, {6, true})), "A0 06 00 61 12 34 AF 4E");
    EXPECT_EQ(HexText(BuildReply(a, {1, false})), "FF 01 00 61 12 34 A8");
}

}  // namespace
