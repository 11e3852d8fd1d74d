// Inbound bytes: alignment on the sync byte, 7-byte frames out, and the 255-byte limit.
#include <gtest/gtest.h>

#include <numeric>

#include "protocol/ReceiveBuffer.h"
#include "support/HexText.h"

namespace {

struct BufferCase {
    const char* name;
    std::vector<const char*> chunks;  // each appended and resynchronised, as a filler does
    std::vector<std::string> frames;  // taken after each chunk while 7 or more bytes are held
    const char* left;                 // bytes still waiting at the end
};

void Append(ReceiveBuffer& buffer, const std::vector<uint8_t>& bytes) {
    buffer.Append(bytes.data(), bytes.size());
}

// Each case's chunks appended one by one, every append followed by takeFrames.
template <size_t N, class TakeFrames>
void ExpectCases(const BufferCase (&cases)[N], TakeFrames takeFrames) {
    for (const BufferCase& c : cases) {
        SCOPED_TRACE(c.name);
        ReceiveBuffer buffer;
        std::vector<std::string> taken;
        for (const char* chunk : c.chunks) {
            Append(buffer, HexBytes(chunk));
            takeFrames(buffer, taken);
        }
        EXPECT_EQ(taken, c.frames);
        EXPECT_EQ(HexText(buffer.Data(), buffer.Count()), c.left);
    }
}

}  // namespace

TEST(ReceiveBuffer, AlignsAndTakesFrames) {
    const BufferCase cases[] = {
        {"two whole frames",
         {"FF 01 00 04 1F 00 24 FF 01 00 00 00 00 01"},
         {"FF 01 00 04 1F 00 24", "FF 01 00 00 00 00 01"},
         ""},
        {"13 bytes: one frame, 6 wait",
         {"FF 01 00 04 1F 00 24 FF 01 00 00 00 00"},
         {"FF 01 00 04 1F 00 24"},
         "FF 01 00 00 00 00"},
        {"three stray bytes before a frame",
         {"01 02 03 FF 05 00 00 00 00 05"},
         {"FF 05 00 00 00 00 05"},
         ""},
        {"two stray bytes before a frame",
         {"01 02 FF 01 00 08 00 1F 28"},
         {"FF 01 00 08 00 1F 28"},
         ""},
        {"fewer than 7 bytes are never aligned", {"01 02 03 04 05 06"}, {}, "01 02 03 04 05 06"},
        {"a seventh byte lets the alignment drop the head", {"01 02 03 04 05 06", "FF"}, {}, "FF"},
        {"a seventh byte without sync empties the buffer", {"01 02 03 04 05 06", "07"}, {}, ""},
        // Only the head is aligned: the second group is taken as it lies.
        {"a frame that lost its sync byte between two frames",
         {"FF 01 00 00 00 00 01 02 00 00 00 00 02 FF 03 00 00 00 00 03"},
         {"FF 01 00 00 00 00 01", "02 00 00 00 00 02 FF"},
         "03 00 00 00 00 03"},
        {"the waiting tail is dropped up to the next sync once 7 bytes gather",
         {"FF 01 00 00 00 00 01 02 00 00 00 00 02 FF 03 00 00 00 00 03", "FF 04 00 00 00 00 04"},
         {"FF 01 00 00 00 00 01", "02 00 00 00 00 02 FF", "FF 04 00 00 00 00 04"},
         ""},
    };
    ExpectCases(cases, [](ReceiveBuffer& buffer, std::vector<std::string>& taken) {
        buffer.Resync();
        while (buffer.Count() >= 7) taken.push_back(HexText(buffer.TakeFrame()));
    });
}

TEST(ReceiveBuffer, KeepsAtMost255Bytes) {
    std::vector<uint8_t> bytes(300);
    std::iota(bytes.begin(), bytes.end(), uint8_t{0});
    ReceiveBuffer buffer;
    Append(buffer, bytes);
    ASSERT_EQ(buffer.Count(), 255);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.begin() + 255, buffer.Data()));

    // Bytes that arrive while the buffer is full are lost for good, even after frames leave.
    Append(buffer, HexBytes("AA BB"));
    const PelcoFrame first = buffer.TakeFrame();
    EXPECT_EQ(HexText(first), "00 01 02 03 04 05 06");
    Append(buffer, HexBytes("CC"));
    ASSERT_EQ(buffer.Count(), 249);
    EXPECT_EQ(HexText(buffer.Data() + 246, 3), "FD FE CC");
}

// Pelco P on the serial line: only whole checked 8-byte frames come out; strays, frames with a
// bad check or end byte are dropped, and a frame cut into pieces waits for its rest.
TEST(ReceiveBuffer, FramesPelcoP) {
    const BufferCase cases[] = {
        {"two whole frames",
         {"A0 00 00 04 1F 00 AF 14 A0 00 00 00 00 00 AF 0F"},
         {"A0 00 00 04 1F 00 AF 14", "A0 00 00 00 00 00 AF 0F"},
         ""},
        {"a frame in three pieces",
         {"A0 00", "00 04 1F", "00 AF 14"},
         {"A0 00 00 04 1F 00 AF 14"},
         ""},
        {"strays before and between frames",
         {"01 FF 02 A0 00 00 04 1F 00 AF 14 33 A0 00 00 00 00 00 AF 0F"},
         {"A0 00 00 04 1F 00 AF 14", "A0 00 00 00 00 00 AF 0F"},
         ""},
        {"strays alone are dropped at once", {"01 02 03"}, {}, ""},
        {"a bad check byte drops the frame",
         {"A0 00 00 04 1F 00 AF 15 A0 00 00 00 00 00 AF 0F"},
         {"A0 00 00 00 00 00 AF 0F"},
         ""},
        {"a bad end byte drops the frame",
         {"A0 00 00 04 1F 00 AE 15 A0 00 00 00 00 00 AF 0F"},
         {"A0 00 00 00 00 00 AF 0F"},
         ""},
        {"a start byte inside a bad frame begins the next try",
         {"A0 01 A0 00 00 04 1F 00 AF 14"},
         {"A0 00 00 04 1F 00 AF 14"},
         ""},
        {"data and check bytes may be A0 themselves",
         {"A0 00 00 07 00 A0 AF A8 A0 00 00 07 00 A8 AF A0 A0 00 00 00 00 00 AF 0F"},
         {"A0 00 00 07 00 A0 AF A8", "A0 00 00 07 00 A8 AF A0", "A0 00 00 00 00 00 AF 0F"},
         ""},
        {"a Pelco D frame is strays", {"FF 01 00 04 1F 00 24"}, {}, ""},
        {"the start of a frame waits", {"07 A0 00 00"}, {}, "A0 00 00"},
    };
    ExpectCases(cases, [](ReceiveBuffer& buffer, std::vector<std::string>& taken) {
        while (buffer.AlignFrame(FrameProtocol::PelcoP))
            taken.push_back(HexText(buffer.TakePelcoPFrame()));
    });
}

// What the serial reader does for Pelco D: nothing until 7 bytes, then the sync alignment.
TEST(ReceiveBuffer, AlignFrameForPelcoDIsTheResync) {
    ReceiveBuffer buffer;
    Append(buffer, HexBytes("01 02 FF 01 00"));
    EXPECT_FALSE(buffer.AlignFrame(FrameProtocol::PelcoD));
    EXPECT_EQ(buffer.Count(), 5);
    Append(buffer, HexBytes("08 00 1F 28"));
    EXPECT_TRUE(buffer.AlignFrame(FrameProtocol::PelcoD));
    EXPECT_EQ(HexText(buffer.Data(), buffer.Count()), "FF 01 00 08 00 1F 28");
}
