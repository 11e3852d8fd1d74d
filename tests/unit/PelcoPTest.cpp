// Every operator action in Pelco P, byte for byte, and the frame's check, end byte and address.
// The bytes were worked out from the published Pelco P layout (0xA0, address, data 1..4,
// 0xAF, XOR of bytes 0..6), not from the code.
#include <gtest/gtest.h>

#include <functional>

#include "protocol/Commands.h"
#include "protocol/PelcoP.h"
#include "support/HexText.h"

namespace {

// "first" or "first | pause | second", both frames carried over into Pelco P.
std::string RenderInPelcoP(const ActionFrames& frames) {
    std::string text = HexText(ToPelcoP(frames.first));
    if (frames.count == 2)
        text += " | " + std::to_string(frames.pause.count()) + " ms | " +
                HexText(ToPelcoP(frames.second));
    return text;
}

ActionFrames Moving(Motion motion, uint8_t device, int speed) {
    return {MotionFrame(motion, device, speed), {}, 1, {}};
}

struct PCase {
    const char* action;
    std::function<ActionFrames()> build;
    const char* expected;
};

}  // namespace

TEST(PelcoP, EveryActionInPelcoP) {
    const PCase cases[] = {
        // Device 1 is address 0; speed 49 gives 0x1F in data byte 3 (pan) or 4 (tilt).
        {"pan left", [] { return Moving(Motion::PanLeft, 1, 49); }, "A0 00 00 04 1F 00 AF 14"},
        {"pan right", [] { return Moving(Motion::PanRight, 1, 49); }, "A0 00 00 02 1F 00 AF 12"},
        {"tilt up", [] { return Moving(Motion::TiltUp, 1, 49); }, "A0 00 00 08 00 1F AF 18"},
        {"tilt down", [] { return Moving(Motion::TiltDown, 1, 49); }, "A0 00 00 10 00 1F AF 00"},
        {"left up", [] { return Moving(Motion::LeftUp, 1, 49); }, "A0 00 00 0C 1F 1F AF 03"},
        {"right up", [] { return Moving(Motion::RightUp, 1, 49); }, "A0 00 00 0A 1F 1F AF 05"},
        {"left down", [] { return Moving(Motion::LeftDown, 1, 49); }, "A0 00 00 14 1F 1F AF 1B"},
        {"right down", [] { return Moving(Motion::RightDown, 1, 49); }, "A0 00 00 12 1F 1F AF 1D"},
        {"zoom tele", [] { return Moving(Motion::ZoomTele, 1, 49); }, "A0 00 00 20 00 00 AF 2F"},
        {"zoom wide", [] { return Moving(Motion::ZoomWide, 1, 49); }, "A0 00 00 40 00 00 AF 4F"},
        // The focus bits live in data byte 1: far bit 0, near bit 1.
        {"focus far", [] { return Moving(Motion::FocusFar, 1, 49); }, "A0 00 01 00 00 00 AF 0E"},
        {"focus near", [] { return Moving(Motion::FocusNear, 1, 49); }, "A0 00 02 00 00 00 AF 0D"},
        {"focus near, device 5", [] { return Moving(Motion::FocusNear, 5, 49); },
         "A0 04 02 00 00 00 AF 09"},
        {"stop",
         [] {
             return ActionFrames{StopFrame(1), {}, 1, {}};
         },
         "A0 00 00 00 00 00 AF 0F"},
        // The speeds are Pelco D's bytes: the left-down diagonal alone stays at 0x3F.
        {"left down, speed 100", [] { return Moving(Motion::LeftDown, 1, 100); },
         "A0 00 00 14 3F 3F AF 1B"},
        {"right down, speed 100", [] { return Moving(Motion::RightDown, 1, 100); },
         "A0 00 00 12 40 40 AF 1D"},
        {"left up, speed 100, device 7", [] { return Moving(Motion::LeftUp, 7, 100); },
         "A0 06 00 0C 40 40 AF 05"},
        // Extended commands: data byte 1 zero, Pelco D's number in data byte 2, argument in 4.
        {"go to preset 200", [] { return BuildAction(Action::GoToPreset, 9, 200); },
         "A0 08 00 07 00 C8 AF C8"},
        {"go to preset 16, device 64", [] { return BuildAction(Action::GoToPreset, 64, 16); },
         "A0 3F 00 07 00 10 AF 27"},
        {"go to preset 255, device 64", [] { return BuildAction(Action::GoToPreset, 64, 255); },
         "A0 3F 00 07 00 FF AF C8"},
        {"set preset", [] { return BuildAction(Action::SetPreset, 9, 200); },
         "A0 08 00 03 00 C8 AF CC"},
        {"clear preset", [] { return BuildAction(Action::ClearPreset, 9, 200); },
         "A0 08 00 05 00 C8 AF CA"},
        {"AUX 7 on", [] { return BuildAction(Action::AuxOn, 9, 7); },
         "A0 08 00 09 00 07 AF 09 | 200 ms | A0 08 00 07 00 5A AF 5A"},
        {"AUX 7 off", [] { return BuildAction(Action::AuxOff, 9, 7); },
         "A0 08 00 0B 00 07 AF 0B | 200 ms | A0 08 00 07 00 5B AF 5B"},
        {"camera menu", [] { return BuildAction(Action::CameraMenu, 9, 0); },
         "A0 08 00 07 00 5F AF 5F"},
        {"auto scan or pan off", [] { return BuildAction(Action::ScanOrPanOff, 9, 0); },
         "A0 08 00 07 00 60 AF 60"},
        {"auto scan 1", [] { return BuildAction(Action::AutoScan1, 9, 0); },
         "A0 08 00 07 00 47 AF 47 | 0 ms | A0 08 00 07 00 61 AF 61"},
        {"auto scan 2", [] { return BuildAction(Action::AutoScan2, 9, 0); },
         "A0 08 00 07 00 48 AF 48 | 0 ms | A0 08 00 07 00 61 AF 61"},
        {"auto scan 3", [] { return BuildAction(Action::AutoScan3, 9, 0); },
         "A0 08 00 07 00 49 AF 49 | 0 ms | A0 08 00 07 00 61 AF 61"},
        {"auto pan 1", [] { return BuildAction(Action::AutoPan1, 9, 0); },
         "A0 08 00 07 00 4B AF 4B | 0 ms | A0 08 00 07 00 63 AF 63"},
        {"auto pan 2", [] { return BuildAction(Action::AutoPan2, 9, 0); },
         "A0 08 00 07 00 4C AF 4C | 0 ms | A0 08 00 07 00 63 AF 63"},
        {"auto pan 3", [] { return BuildAction(Action::AutoPan3, 9, 0); },
         "A0 08 00 07 00 4D AF 4D | 0 ms | A0 08 00 07 00 63 AF 63"},
        {"set left limit", [] { return BuildAction(Action::SetLeftLimit, 9, 0); },
         "A0 08 00 03 00 5C AF 58"},
        {"set right limit", [] { return BuildAction(Action::SetRightLimit, 9, 0); },
         "A0 08 00 03 00 5D AF 59"},
        {"reset", [] { return BuildAction(Action::Reset, 9, 0); }, "A0 08 00 07 00 5C AF 5C"},
    };
    for (const PCase& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(RenderInPelcoP(c.build()), c.expected);
    }
}

TEST(PelcoP, CheckEndAndAddress) {
    struct Row {
        const char* bytes;
        bool whole;
    };
    const Row rows[] = {
        {"A0 00 00 04 1F 00 AF 14", true},
        {"A0 3F 00 07 00 FF AF C8", true},   // the check may equal a data byte
        {"A0 00 00 04 1F 00 AF 15", false},  // check off by one
        {"A0 00 00 04 1F 00 AE 15", false},  // end byte wrong, check right for it
        {"FF 00 00 04 1F 00 AF B3", false},  // no start byte
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bytes);
        EXPECT_EQ(IsWholePelcoPFrame(HexBytes(row.bytes).data()), row.whole);
    }
    EXPECT_EQ(PelcoPCheck(HexBytes("A0 00 00 00 00 00 AF").data()), 0x0F);
    EXPECT_EQ(HexText(MakePelcoPFrame(0x06, 0x00, 0x61, 0x12, 0x34)), "A0 06 00 61 12 34 AF 4E");

    // The device a frame is for: Pelco P's address is the device number less one.
    EXPECT_EQ(DeviceNumberOf(ToPelcoP(StopFrame(64))), 64);
    EXPECT_EQ(DeviceNumberOf(ToPelcoP(StopFrame(1))), 1);
    EXPECT_EQ(DeviceNumberOf(StopFrame(7)), 7);
    EXPECT_EQ(DeviceNumberOf(WireFrame::Of(HexBytes("A0 FF 00 00 00 00 AF F0"))), 256);
}

TEST(PelcoP, PelcoDFramesGoOutUnchanged) {
    const PelcoFrame pan = MotionFrame(Motion::PanLeft, 1, 49);
    EXPECT_EQ(HexText(InProtocol(FrameProtocol::PelcoD, pan)), "FF 01 00 04 1F 00 24");
    EXPECT_EQ(InProtocol(FrameProtocol::PelcoD, pan).size, 7);
    EXPECT_EQ(InProtocol(FrameProtocol::PelcoP, pan).size, 8);
}
