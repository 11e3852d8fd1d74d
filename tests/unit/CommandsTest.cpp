// Frames of every operator action, byte for byte, and the button captions behind them.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "protocol/Commands.h"
#include "support/HexText.h"

namespace {

using std::chrono::milliseconds;

// "first" or "first | pause | second".
std::string Render(const ActionFrames& frames) {
    // The pause and the second frame are shown only for a count of two, so a single frame's unused
    // fields can't affect the comparison. A pair without a pause still shows "0 ms", which
    // distinguishes it from one frame.
    std::string text = HexText(frames.first);
    if (frames.count == 2)
        text += " | " + std::to_string(frames.pause.count()) + " ms | " + HexText(frames.second);
    return text;
}

// Wraps a lone frame as an action of count 1, so that motions and the stop fit the same table as
// the real actions.
ActionFrames Single(PelcoFrame frame) { return {frame, {}, 1, milliseconds{0}}; }

// build is called inside the loop, not while the table is set up, so a failure is reported under
// the action's name.
struct FrameCase {
    const char* action;
    std::function<ActionFrames()> build;
    const char* expected;
};

ActionFrames Move(Motion motion, uint8_t address, int speed) {
    return Single(MotionFrame(motion, address, speed));
}

}  // namespace

TEST(Commands, EveryActionSendsItsFrames) {
    // In each frame the last byte is the sum of the five bytes after FF, modulo 256. Pan left
    // gives 01 + 00 + 04 + 1F + 00 = 24; preset 255 at address 64 gives 40 + 07 + FF = 146, of
    // which 46 is left. A pan fills only the first speed byte, a tilt only the second, a diagonal
    // both, and zoom and focus neither.
    const FrameCase cases[] = {
        // Motions at address 1, speed 49 (the initial speed: S = 0x1F).
        {"pan left", [] { return Move(Motion::PanLeft, 1, 49); }, "FF 01 00 04 1F 00 24"},
        {"pan right", [] { return Move(Motion::PanRight, 1, 49); }, "FF 01 00 02 1F 00 22"},
        {"tilt up", [] { return Move(Motion::TiltUp, 1, 49); }, "FF 01 00 08 00 1F 28"},
        {"tilt down", [] { return Move(Motion::TiltDown, 1, 49); }, "FF 01 00 10 00 1F 30"},
        {"left up", [] { return Move(Motion::LeftUp, 1, 49); }, "FF 01 00 0C 1F 1F 4B"},
        {"right up", [] { return Move(Motion::RightUp, 1, 49); }, "FF 01 00 0A 1F 1F 49"},
        {"left down", [] { return Move(Motion::LeftDown, 1, 49); }, "FF 01 00 14 1F 1F 53"},
        {"right down", [] { return Move(Motion::RightDown, 1, 49); }, "FF 01 00 12 1F 1F 51"},
        {"zoom tele", [] { return Move(Motion::ZoomTele, 1, 49); }, "FF 01 00 20 00 00 21"},
        {"zoom wide", [] { return Move(Motion::ZoomWide, 1, 49); }, "FF 01 00 40 00 00 41"},
        {"focus far", [] { return Move(Motion::FocusFar, 1, 49); }, "FF 01 00 80 00 00 81"},
        {"focus near", [] { return Move(Motion::FocusNear, 1, 49); }, "FF 01 01 00 00 00 02"},
        {"focus near, address 5", [] { return Move(Motion::FocusNear, 5, 49); },
         "FF 05 01 00 00 00 06"},
        {"stop", [] { return Single(StopFrame(1)); }, "FF 01 00 00 00 00 01"},
        // At full speed the left-down diagonal alone sends 0x3F.
        {"left down, speed 100", [] { return Move(Motion::LeftDown, 1, 100); },
         "FF 01 00 14 3F 3F 93"},
        {"right down, speed 100", [] { return Move(Motion::RightDown, 1, 100); },
         "FF 01 00 12 40 40 93"},
        {"left up, speed 100", [] { return Move(Motion::LeftUp, 7, 100); }, "FF 07 00 0C 40 40 93"},
        {"right up, speed 100", [] { return Move(Motion::RightUp, 7, 100); },
         "FF 07 00 0A 40 40 91"},
        // Preset and camera functions.
        {"go to preset 200", [] { return BuildAction(Action::GoToPreset, 9, 200); },
         "FF 09 00 07 00 C8 D8"},
        {"go to preset 16, address 64", [] { return BuildAction(Action::GoToPreset, 64, 16); },
         "FF 40 00 07 00 10 57"},
        {"go to preset 255 wraps the checksum",
         [] { return BuildAction(Action::GoToPreset, 64, 255); }, "FF 40 00 07 00 FF 46"},
        {"set preset", [] { return BuildAction(Action::SetPreset, 9, 200); },
         "FF 09 00 03 00 C8 D4"},
        {"clear preset", [] { return BuildAction(Action::ClearPreset, 9, 200); },
         "FF 09 00 05 00 C8 D6"},
        {"AUX 7 on", [] { return BuildAction(Action::AuxOn, 9, 7); },
         "FF 09 00 09 00 07 19 | 200 ms | FF 09 00 07 00 5A 6A"},
        {"AUX 3 on, address 1", [] { return BuildAction(Action::AuxOn, 1, 3); },
         "FF 01 00 09 00 03 0D | 200 ms | FF 01 00 07 00 5A 62"},
        {"AUX 7 off", [] { return BuildAction(Action::AuxOff, 9, 7); },
         "FF 09 00 0B 00 07 1B | 200 ms | FF 09 00 07 00 5B 6B"},
        {"camera menu", [] { return BuildAction(Action::CameraMenu, 9, 0); },
         "FF 09 00 07 00 5F 6F"},
        {"auto scan or pan off", [] { return BuildAction(Action::ScanOrPanOff, 9, 0); },
         "FF 09 00 07 00 60 70"},
        {"auto scan 1", [] { return BuildAction(Action::AutoScan1, 9, 0); },
         "FF 09 00 07 00 47 57 | 0 ms | FF 09 00 07 00 61 71"},
        {"auto scan 2", [] { return BuildAction(Action::AutoScan2, 9, 0); },
         "FF 09 00 07 00 48 58 | 0 ms | FF 09 00 07 00 61 71"},
        {"auto scan 3", [] { return BuildAction(Action::AutoScan3, 9, 0); },
         "FF 09 00 07 00 49 59 | 0 ms | FF 09 00 07 00 61 71"},
        {"auto pan 1", [] { return BuildAction(Action::AutoPan1, 9, 0); },
         "FF 09 00 07 00 4B 5B | 0 ms | FF 09 00 07 00 63 73"},
        {"auto pan 2", [] { return BuildAction(Action::AutoPan2, 9, 0); },
         "FF 09 00 07 00 4C 5C | 0 ms | FF 09 00 07 00 63 73"},
        {"auto pan 2, address 1", [] { return BuildAction(Action::AutoPan2, 1, 0); },
         "FF 01 00 07 00 4C 54 | 0 ms | FF 01 00 07 00 63 6B"},
        {"auto pan 3", [] { return BuildAction(Action::AutoPan3, 9, 0); },
         "FF 09 00 07 00 4D 5D | 0 ms | FF 09 00 07 00 63 73"},
        {"set left limit", [] { return BuildAction(Action::SetLeftLimit, 9, 0); },
         "FF 09 00 03 00 5C 68"},
        {"set right limit", [] { return BuildAction(Action::SetRightLimit, 9, 0); },
         "FF 09 00 03 00 5D 69"},
        {"reset", [] { return BuildAction(Action::Reset, 9, 0); }, "FF 09 00 07 00 5C 6C"},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.action);
        // The rendered text covers both frames, their number and the pause at once, so a changed
        // pause fails here as surely as a wrong byte.
        EXPECT_EQ(Render(c.build()), c.expected);
    }
}

TEST(Commands, SpeedByte) {
    // The left-down diagonal has a scale of its own. The two agree at low and middle speeds and
    // part near the top: 98 * 0.63 = 61.74 gives 61 + 1 = 0x3E, while 98 * 0.62 = 60.76 gives 60 +
    // 1 = 0x3D.
    struct Row {
        int speed;
        uint8_t normal;
        uint8_t leftDown;
    };
    const Row rows[] = {{1, 0x01, 0x01},  {2, 0x02, 0x02},  {49, 0x1F, 0x1F}, {50, 0x20, 0x20},
                        {98, 0x3E, 0x3D}, {99, 0x3F, 0x3E}, {100, 0x40, 0x3F}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.speed);
        EXPECT_EQ(SpeedByte(row.speed), row.normal);
        EXPECT_EQ(SpeedByteLeftDown(row.speed), row.leftDown);
    }
    // The factors are defined in double precision, truncated toward zero.
    for (int s = 1; s <= 100; ++s) {
        // The whole slider range is recomputed because truncation is sensitive where the product
        // is a whole number: 100 * 0.63 = 63 must give 64, and a product a hair below 63 would
        // give 63.
        SCOPED_TRACE(s);
        EXPECT_EQ(SpeedByte(s), 1 + static_cast<int>(std::trunc(s * 0.63)));
        EXPECT_EQ(SpeedByteLeftDown(s), 1 + static_cast<int>(std::trunc(s * 0.62)));
    }
}

TEST(Commands, CaptionsGiveCommandBitsAndMotionCodes) {
    // A caption leads to a bit and the bit to a motion code, where code n belongs to bit 1 << (n -
    // 1): FocusNear is 2048 = 1 << 11 and code 12. These bits identify buttons and are not the
    // command bits of a frame; Left is 1 here but 04 in the frame.
    struct Row {
        const char* caption;
        uint32_t bit;
        int motionCode;
    };
    const Row rows[] = {
        {"Left", 1, 1},
        {"Right", 2, 2},
        {"Up", 4, 3},
        {"Down", 8, 4},
        {"LeftUp", 16, 5},
        {"RightUp", 32, 6},
        {"LeftDown", 64, 7},
        {"RightDown", 128, 8},
        {"ZoomTele", 256, 9},
        {"ZoomWide", 512, 10},
        {"FocusFar", 1024, 11},
        {"FocusNear", 2048, 12},
        // Only the exact caption counts.
        {"left", 0, 0},
        {"Left ", 0, 0},
        {"", 0, 0},
        {"Stop", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.caption);
        EXPECT_EQ(CommandBitForCaption(row.caption), row.bit);
        // An unknown caption gives bit 0, which must lead to code 0. The two steps chained
        // together therefore never turn a stray caption into a movement.
        EXPECT_EQ(static_cast<int>(MotionForCommandBit(row.bit)), row.motionCode);
    }
}

TEST(Commands, NoMotionForZeroSeveralOrUnknownBits) {
    // Just one known bit may be set. 1 | 2 combines two valid buttons, 4096 is the first bit after
    // FocusNear, and all ones also fills the upper half of a pointer-sized value. Each has to give
    // None rather than the first or lowest match.
    for (uintptr_t bit : {uintptr_t{0}, uintptr_t{1 | 2}, uintptr_t{4 | 2048}, uintptr_t{4096},
                          uintptr_t{3}, ~uintptr_t{0}}) {
        SCOPED_TRACE(bit);
        EXPECT_EQ(MotionForCommandBit(bit), Motion::None);
    }
}
