// The input's speeds in the operator's terms, and the Pelco drive's mapping to its bytes: the
// slider's 1..100 gives today's speed byte (1 + floor(s * 63 / 100), the down-left diagonal
// 1 + floor(s * 62 / 100)), and each own speed step k of 63 comes back as exactly k.
#include <gtest/gtest.h>

#include "protocol/PelcoDrive.h"

TEST(SpeedMapping, EverySliderValueGivesTodaysSpeedByte) {
    for (int s = 1; s <= 100; ++s) {
        SCOPED_TRACE(s);
        const int byte = 1 + s * 63 / 100;
        const PelcoFrame right = PelcoMotionCommand({Motion::RightUp, s, std::nullopt}, 5);
        EXPECT_EQ(right,
                  MakeFrame(5, 0, 0x0A, static_cast<uint8_t>(byte), static_cast<uint8_t>(byte)));
        const int leftDown = 1 + s * 62 / 100;
        EXPECT_EQ(
            PelcoMotionCommand({Motion::LeftDown, s, std::nullopt}, 5),
            MakeFrame(5, 0, 0x14, static_cast<uint8_t>(leftDown), static_cast<uint8_t>(leftDown)));
        const MotionRequest slider{Motion::PanLeft, s, std::nullopt};
        EXPECT_DOUBLE_EQ(slider.PanFraction(), s / 100.0);
    }
    // Full speed is 0x40 on the pad, as it always was.
    EXPECT_EQ(PelcoMotionCommand({Motion::PanLeft, 100, std::nullopt}, 5).data1, 0x40);
}

TEST(SpeedMapping, EveryStickStepComesBackExactly) {
    for (int k = 0; k <= kMaxOwnSpeed; ++k) {
        SCOPED_TRACE(k);
        const auto step = static_cast<uint8_t>(k);
        EXPECT_EQ(PelcoOwnSpeed(StepFraction(step)), k);
        const MotionRequest request{Motion::RightDown, 0, PanTiltSpeeds{step, step}};
        EXPECT_DOUBLE_EQ(request.PanFraction(), k / 63.0);
        EXPECT_EQ(PelcoMotionCommand(request, 9), MakeFrame(9, 0, 0x12, step, step));
    }
    // Beyond full speed is full speed.
    EXPECT_EQ(PelcoMotionCommand({Motion::PanLeft, 0, PanTiltSpeeds{80, 0}}, 9).data1,
              kMaxOwnSpeed);
    EXPECT_EQ(PelcoOwnSpeed(1.5), kMaxOwnSpeed);
    EXPECT_EQ(PelcoOwnSpeed(-0.5), 0);
}
