/*
 * Checks how IpMotionOf turns a motion request into a velocity, a focus speed or neither. Moves
 * are expected to carry both pan/tilt and zoom, with an explicit zero for the part that stands
 * still.
 */
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

#include "ipcam/MotionVelocity.h"

namespace {

struct VelocityRow {
    MotionRequest request;
    double x;
    double y;
    double z;
};

TEST(IpMotion, DirectionsAndZoomBecomeVelocitiesWithTheOtherPartsAtZero) {
    // The plain speed is a percentage: LeftUp at 40 gives -0.4 and 0.4. A request with its own
    // speeds is divided by 63 instead, so 21 becomes 1/3, and 80 is held at full speed, 1.
    const std::vector<VelocityRow> rows{
        {{Motion::PanLeft, 50, std::nullopt}, -0.5, 0, 0},
        {{Motion::PanRight, 100, std::nullopt}, 1, 0, 0},
        {{Motion::TiltUp, 25, std::nullopt}, 0, 0.25, 0},
        {{Motion::TiltDown, 1, std::nullopt}, 0, -0.01, 0},
        {{Motion::LeftUp, 40, std::nullopt}, -0.4, 0.4, 0},
        {{Motion::RightDown, 40, std::nullopt}, 0.4, -0.4, 0},
        {{Motion::ZoomTele, 30, std::nullopt}, 0, 0, 0.3},
        {{Motion::ZoomWide, 30, std::nullopt}, 0, 0, -0.3},
        // A stick's own speeds, 0..63, and its zoom riding along at full speed.
        {{Motion::RightUp, 0, PanTiltSpeeds{63, 21}, Motion::ZoomWide}, 1, 1.0 / 3, -1},
        {{Motion::PanLeft, 0, PanTiltSpeeds{80, 0}}, -1, 0, 0},
    };
    for (const VelocityRow& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.request.motion));
        const IpMotion motion = IpMotionOf(row.request);
        // These assertions end the test before an empty optional would be dereferenced below.
        ASSERT_TRUE(motion.velocity);
        EXPECT_FALSE(motion.focus);
        ASSERT_TRUE(motion.velocity->panTilt);
        ASSERT_TRUE(motion.velocity->zoom);
        EXPECT_DOUBLE_EQ(motion.velocity->panTilt->first, row.x);
        EXPECT_DOUBLE_EQ(motion.velocity->panTilt->second, row.y);
        EXPECT_DOUBLE_EQ(*motion.velocity->zoom, row.z);
    }
}

TEST(IpMotion, FocusIsNoMoveAndNothingIsNothing) {
    // Far is positive and near negative, so 60 gives 0.6 and -0.6. Falling back to 0 makes a
    // missing focus speed fail the comparison.
    const IpMotion far = IpMotionOf({Motion::FocusFar, 60, std::nullopt});
    const IpMotion near = IpMotionOf({Motion::FocusNear, 60, std::nullopt});
    EXPECT_FALSE(far.velocity);
    EXPECT_DOUBLE_EQ(far.focus.value_or(0), 0.6);
    EXPECT_DOUBLE_EQ(near.focus.value_or(0), -0.6);
    const IpMotion none = IpMotionOf({Motion::None, 60, std::nullopt});
    EXPECT_FALSE(none.velocity);
    EXPECT_FALSE(none.focus);
}

}  // namespace
