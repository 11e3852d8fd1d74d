/*
 * Checks how raw axis values become signed speeds up to 63, zoom directions and whole stick
 * commands. The first tests put single values through AxisSpeed and AxisZoom; the later ones hand
 * a list of axes to CommandOfStick with the default settings or a changed copy. Table rows run
 * under SCOPED_TRACE, so a failure names its row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "joystick/AxisSpeed.h"
#include "joystick/StickCommand.h"

namespace {

// 0.12 of the travel is 3932.04 raw.
constexpr int16_t kEdge = 3932;

TEST(AxisSpeed, DeadZoneCurveAndInversion) {
    struct Row {
        const char* name;
        // kEdge + 1 is an int, but as a constant that fits it may initialise this field inside
        // braces; a non-constant int would be rejected as narrowing.
        int16_t raw;
        double deadZone;
        bool inverted;
        ResponseCurve curve;
        int speed;
    };
    const auto linear = ResponseCurve::Linear;
    const auto quadratic = ResponseCurve::Quadratic;
    // The expected speeds fit a deflection scaled from the dead zone to 97% of the travel and
    // rounded up. 31000 is 0.946 of the travel, so (0.946 - 0.12) / 0.85 * 63 = 61.2, expected as
    // 62. 17858 is 0.545, half the span: 31.5 gives 32, and with the quadratic curve 15.75 gives
    // 16.
    const std::vector<Row> rows{
        {"centre", 0, 0.12, false, quadratic, 0},
        {"the dead zone's edge sends nothing", kEdge, 0.12, false, quadratic, 0},
        {"its other edge neither", -kEdge, 0.12, false, linear, 0},
        {"the first step past it is speed 1, not the dead zone's value", kEdge + 1, 0.12, false,
         linear, 1},
        {"the same with the quadratic curve", kEdge + 1, 0.12, false, quadratic, 1},
        {"the same to the other side", -kEdge - 1, 0.12, false, quadratic, -1},
        {"full deflection", 32767, 0.12, false, quadratic, 63},
        {"full the other way (-32768)", -32768, 0.12, false, linear, -63},
        {"the top 3% of the travel is full speed", 31785, 0.12, false, quadratic, 63},
        {"below the top 3% not yet full", 31000, 0.12, false, linear, 62},
        {"half way from the edge, linear", 17858, 0.12, false, linear, 32},
        {"half way from the edge, quadratic (v·|v|)", 17858, 0.12, false, quadratic, 16},
        {"quadratic keeps the sign", -17858, 0.12, false, quadratic, -16},
        {"inverted", 32767, 0.12, true, linear, -63},
        {"inverted the other way", -17858, 0.12, true, linear, 32},
        {"no dead zone: the smallest deflection moves", 1, 0.0, false, quadratic, 1},
        {"the largest dead zone", 16383, 0.5, false, linear, 0},
        {"past the largest dead zone", 16400, 0.5, false, linear, 1},
        {"a dead zone beyond 0.5 counts as 0.5", 16400, 0.9, false, linear, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(AxisSpeed(row.raw, {AxisRole::Pan, row.inverted, row.deadZone}, row.curve),
                  row.speed);
    }
}

// Linear speeds rise by one step at a time past the dead zone: no speed is out of reach.
TEST(AxisSpeed, EverySpeedIsReachable) {
    // One slot for each speed from 0 to 63. The returned speed is the index, so only raw values
    // from 0 up are fed in: a negative speed would index outside the vector.
    std::vector<bool> reached(64, false);
    for (int raw = 0; raw <= 32767; ++raw)
        reached[AxisSpeed(static_cast<int16_t>(raw), {AxisRole::Pan, false, 0.12},
                          ResponseCurve::Linear)] = true;
    for (int speed = 0; speed <= 63; ++speed) EXPECT_TRUE(reached[speed]) << speed;
}

TEST(AxisZoom, TeleAndWideBeyondTheDeadZone) {
    const AxisSettings zoom{AxisRole::Zoom, false, 0.12};
    EXPECT_EQ(AxisZoom(kEdge, zoom), Motion::None);
    EXPECT_EQ(AxisZoom(kEdge + 1, zoom), Motion::ZoomTele);
    EXPECT_EQ(AxisZoom(-kEdge - 1, zoom), Motion::ZoomWide);
    EXPECT_EQ(AxisZoom(32767, {AxisRole::Zoom, true, 0.12}), Motion::ZoomWide);
}

TEST(StickCommand, DirectionFromTheSignsSpeedsPerAxisAndTheZoom) {
    struct Row {
        const char* name;
        std::vector<int16_t> axes;
        StickCommand command;
    };
    // Speeds in a command are magnitudes; the sign shows only in the direction. The default curve
    // is quadratic, hence 17858 gives 16 and not 32.
    const std::vector<Row> rows{
        {"at rest", {0, 0, 0}, {}},
        {"right", {32767, 0, 0}, {Motion::PanRight, {63, 0}, Motion::None}},
        {"forward tilts up", {0, -32768, 0}, {Motion::TiltUp, {0, 63}, Motion::None}},
        {"back tilts down", {0, 17858, 0}, {Motion::TiltDown, {0, 16}, Motion::None}},
        {"left and forward, each its own speed",
         {-32768, -17858, 0},
         {Motion::LeftUp, {63, 16}, Motion::None}},
        {"right and back", {17858, 32767, 0}, {Motion::RightDown, {16, 63}, Motion::None}},
        {"left and back", {-32768, 32767, 0}, {Motion::LeftDown, {63, 63}, Motion::None}},
        {"right and forward", {32767, -32768, 0}, {Motion::RightUp, {63, 63}, Motion::None}},
        {"pan with the twist", {32767, 0, 32767}, {Motion::PanRight, {63, 0}, Motion::ZoomTele}},
        {"the twist alone", {0, 0, -32768}, {Motion::None, {0, 0}, Motion::ZoomWide}},
        {"a device with fewer axes", {-32768}, {Motion::PanLeft, {63, 0}, Motion::None}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CommandOfStick(row.axes, DefaultJoystickSettings(), 49), row.command);
    }
}

// Capped at the slider's speed byte (49: 0x1F; 100 would be 0x40, beyond the own speeds' 0x3F).
TEST(StickCommand, CapAtTheSlidersSpeed) {
    JoystickSettings settings = DefaultJoystickSettings();
    settings.capAtSliderSpeed = true;
    // The cap is a limit, not a scale: full pan drops from 63 to 31, while tilt at 16 is already
    // below 31 and stays. The outer parentheses keep the comma inside the braces from splitting
    // the macro's arguments.
    EXPECT_EQ(CommandOfStick({32767, 17858, 0}, settings, 49).speeds, (PanTiltSpeeds{0x1F, 16}));
    EXPECT_EQ(CommandOfStick({32767, 0, 0}, settings, 100).speeds, (PanTiltSpeeds{0x3F, 0}));
}

// Axes can be remapped, and an axis set to none drives nothing; of two pan axes the one
// deflected further counts.
TEST(StickCommand, RolesByAxisIndex) {
    JoystickSettings settings = DefaultJoystickSettings();
    settings.axes[0].role = AxisRole::None;
    settings.axes[2].role = AxisRole::Pan;
    settings.axes[3].role = AxisRole::Pan;
    // Axis 0 is at full right but has no role, so axis 3 wins over axis 2 by its larger
    // deflection. Below, axis 3 rests and axis 2 wins, so index order does not decide.
    EXPECT_EQ(CommandOfStick({32767, 0, -17858, -32768}, settings, 49),
              (StickCommand{Motion::PanLeft, {63, 0}, Motion::None}));
    EXPECT_EQ(CommandOfStick({32767, 0, 17858, 0}, settings, 49),
              (StickCommand{Motion::PanRight, {16, 0}, Motion::None}));
}

}  // namespace
