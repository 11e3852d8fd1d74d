// The simulated VISCA camera against a byte table written from the published VISCA command
// lists: the "VISCA over IP" chapter of the camera makers' command lists (the 8-byte header:
// payload type 01 00 command, 01 10 inquiry, 01 11 reply, 02 00 control command with RESET 01,
// 02 01 control reply with 01, 0F 01 "abnormality in the sequence number", 0F 02 "abnormality
// in the message type"; payload length; a 32-bit sequence number that the reply repeats), and
// their "Command List" and "Inquiry Command List" (ACK y0 4z FF, completion y0 5z FF, errors
// y0 6z 02/03/41 FF, Pan-tiltPosInq 8x 09 06 12 FF answered y0 50 0w 0w 0w 0w 0z 0z 0z 0z FF,
// CAM_ZoomPosInq 8x 09 04 47 FF answered y0 50 0p 0q 0r 0s FF, AddressSet 88 30 01 FF).
// Also the position under the drive, presets and the fault modes, on a clock moved by hand.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManualClock.h"
#include "ViscaCamera.h"
#include "support/HexText.h"

namespace {

std::vector<std::string> Replies(const ViscaHandled& handled) {
    std::vector<std::string> texts;
    for (const ViscaOut& reply : handled.replies)
        texts.push_back(HexText(reply.bytes.data(), reply.bytes.size()));
    return texts;
}

struct Exchange {
    const char* sent;
    std::vector<std::string> replies;
};

TEST(ViscaCamera, IpHeaderSequenceResetAndInquiriesAgainstTheTable) {
    ManualClock clock;
    ViscaCamera camera(clock, {});
    const std::vector<Exchange> table = {
        // RESET, answered with its own sequence number.
        {"02 00 00 01 00 00 00 00 01", {"02 01 00 01 00 00 00 00 01"}},
        // A command: ACK then completion, each with the command's sequence number.
        {"01 00 00 09 00 00 00 01 81 01 06 01 05 05 03 03 FF",
         {"01 11 00 03 00 00 00 01 90 41 FF", "01 11 00 03 00 00 00 01 90 51 FF"}},
        // An inquiry: the answer alone.
        {"01 10 00 05 00 00 00 02 81 09 06 12 FF",
         {"01 11 00 0B 00 00 00 02 90 50 00 00 00 00 00 00 00 00 FF"}},
        {"01 10 00 05 12 34 56 78 81 09 04 47 FF",
         {"01 11 00 07 12 34 56 78 90 50 00 00 00 00 FF"}},
        // An unknown payload type: an abnormality in the message type.
        {"01 20 00 05 00 00 00 03 81 01 06 04 FF", {"02 01 00 02 00 00 00 03 0F 02"}},
        // A command the camera has no word for: a syntax error.
        {"01 00 00 04 00 00 00 04 81 01 7E FF", {"01 11 00 04 00 00 00 04 90 60 02 FF"}},
    };
    for (const Exchange& e : table) {
        SCOPED_TRACE(e.sent);
        EXPECT_EQ(Replies(camera.Datagram(HexBytes(e.sent))), e.replies);
    }
}

TEST(ViscaCamera, ARestartRefusesEveryMessageAsASequenceErrorUntilAReset) {
    ManualClock clock;
    ViscaFaults faults;
    faults.restartAfter = 2;
    ViscaCamera camera(clock, faults);
    const char* const home = "01 00 00 05 00 00 00 07 81 01 06 04 FF";
    EXPECT_EQ(Replies(camera.Datagram(HexBytes(home))).size(), 2u);
    EXPECT_EQ(Replies(camera.Datagram(HexBytes(home))).size(), 2u);  // the restart follows it
    EXPECT_EQ(Replies(camera.Datagram(HexBytes(home))),
              (std::vector<std::string>{"02 01 00 02 00 00 00 07 0F 01"}));
    camera.Datagram(HexBytes("02 00 00 01 00 00 00 00 01"));
    EXPECT_EQ(Replies(camera.Datagram(HexBytes(home))).size(), 2u);
}

TEST(ViscaCamera, ThePositionMovesUnderTheDriveAtItsSpeedsAndStopsOnStop) {
    ManualClock clock;
    ViscaCamera camera(clock, {});
    camera.Message(HexBytes("81 01 06 01 0A 05 01 01 FF"));  // left and up
    clock.Advance(std::chrono::seconds(1));
    const ViscaCamera::Position moved = camera.Now();
    EXPECT_LT(moved.pan, 0);
    EXPECT_GT(moved.tilt, 0);
    EXPECT_EQ(moved.pan, -2 * moved.tilt);  // pan at twice the tilt's speed
    camera.Message(HexBytes("81 01 06 01 01 01 03 03 FF"));
    clock.Advance(std::chrono::seconds(1));
    EXPECT_EQ(camera.Now().pan, moved.pan);
    EXPECT_EQ(camera.StateText().find("moving=-") != std::string::npos, true);
    // The answer tells the same position, as 16-bit two's complement in nibbles.
    const auto answer = Replies(camera.Message(HexBytes("81 09 06 12 FF")));
    ASSERT_EQ(answer.size(), 1u);
    const auto bytes = HexBytes(answer[0]);
    const int pan = static_cast<int16_t>(bytes[2] << 12 | bytes[3] << 8 | bytes[4] << 4 | bytes[5]);
    EXPECT_EQ(pan, moved.pan);
}

TEST(ViscaCamera, PresetsZoomAndFocusOnTheSerialLine) {
    ManualClock clock;
    ViscaCamera camera(clock, {});
    EXPECT_EQ(Replies(camera.Message(HexBytes("88 30 01 FF"))),
              (std::vector<std::string>{"88 30 02 FF"}));
    camera.Message(HexBytes("81 01 04 07 27 FF"));  // tele at the top speed
    clock.Advance(std::chrono::milliseconds(500));
    camera.Message(HexBytes("81 01 04 07 00 FF"));
    const int zoom = camera.Now().zoom;
    EXPECT_GT(zoom, 0);
    camera.Message(HexBytes("81 01 04 3F 01 05 FF"));  // memory 5 set
    camera.Message(HexBytes("81 01 04 07 37 FF"));
    clock.Advance(std::chrono::milliseconds(200));
    camera.Message(HexBytes("81 01 04 07 00 FF"));
    EXPECT_LT(camera.Now().zoom, zoom);
    camera.Message(HexBytes("81 01 04 3F 02 05 FF"));  // recalled
    EXPECT_EQ(camera.Now().zoom, zoom);
    EXPECT_EQ(Replies(camera.Message(HexBytes("81 01 04 3F 02 06 FF"))),
              (std::vector<std::string>{"90 41 FF", "90 61 41 FF"}));  // nothing stored there
    // Focus needs manual focus first.
    EXPECT_EQ(Replies(camera.Message(HexBytes("81 01 04 08 23 FF"))).back(), "90 61 41 FF");
    camera.Message(HexBytes("81 01 04 38 03 FF"));
    EXPECT_EQ(Replies(camera.Message(HexBytes("81 01 04 08 23 FF"))).back(), "90 51 FF");
    // Another camera's message is not answered.
    EXPECT_TRUE(Replies(camera.Message(HexBytes("82 01 06 04 FF"))).empty());
}

TEST(ViscaCamera, BusyAnswersBufferFullToAMotionButTakesTheStop) {
    ManualClock clock;
    ViscaFaults faults;
    faults.busyWhileMoving = true;
    ViscaCamera camera(clock, faults);
    camera.Message(HexBytes("81 01 06 01 0A 05 01 03 FF"));
    EXPECT_EQ(Replies(camera.Message(HexBytes("81 01 06 01 0A 05 02 03 FF"))),
              (std::vector<std::string>{"90 60 03 FF"}));
    EXPECT_EQ(Replies(camera.Message(HexBytes("81 01 06 01 01 01 03 03 FF"))),
              (std::vector<std::string>{"90 41 FF", "90 51 FF"}));
    EXPECT_EQ(Replies(camera.Message(HexBytes("81 01 06 01 0A 05 02 03 FF"))).size(), 2u);
}

TEST(ViscaCamera, SilentAnswersNothing) {
    ManualClock clock;
    ViscaFaults faults;
    faults.silent = true;
    ViscaCamera camera(clock, faults);
    EXPECT_TRUE(Replies(camera.Datagram(HexBytes("02 00 00 01 00 00 00 00 01"))).empty());
    EXPECT_TRUE(Replies(camera.Message(HexBytes("81 01 06 04 FF"))).empty());
    EXPECT_TRUE(Replies(camera.Message(HexBytes("81 09 06 12 FF"))).empty());
}

}  // namespace
