/*
 * Folds the raw axis values into one camera command. ReadAxes reduces them to a signed pan, a
 * signed tilt and a zoom; CommandOfStick then takes the direction from the signs and the speeds
 * from the sizes, held under the cap. No state is kept here between calls.
 */
#include "joystick/StickCommand.h"

#include <algorithm>
#include <cstdlib>

#include "joystick/AxisSpeed.h"

namespace {

// Indexed by [pan sign + 1][tilt sign + 1]; a negative tilt is up.
constexpr Motion kDirections[3][3]{
    {Motion::LeftUp, Motion::PanLeft, Motion::LeftDown},
    {Motion::TiltUp, Motion::None, Motion::TiltDown},
    {Motion::RightUp, Motion::PanRight, Motion::RightDown},
};

int Sign(int value) { return (value > 0) - (value < 0); }

struct Deflections {
    int pan = 0;
    int tilt = 0;
    Motion zoom = Motion::None;
};

// Compares sizes but keeps the sign: 20 followed by -35 leaves -35. On a tie the earlier axis
// stays.
void KeepFurther(int& kept, int speed) {
    if (std::abs(speed) > std::abs(kept)) kept = speed;
}

Deflections ReadAxes(const std::vector<int16_t>& axes, const JoystickSettings& settings) {
    Deflections read;
    const size_t count = std::min(axes.size(), settings.axes.size());
    for (size_t i = 0; i < count; ++i) {
        const AxisSettings& axis = settings.axes[i];
        switch (axis.role) {
            case AxisRole::None: break;
            case AxisRole::Pan:
                KeepFurther(read.pan, AxisSpeed(axes[i], axis, settings.curve));
                break;
            case AxisRole::Tilt:
                KeepFurther(read.tilt, AxisSpeed(axes[i], axis, settings.curve));
                break;
            case AxisRole::Zoom:
                // A zoom has no size to compare, so the first axis by index that asks for one
                // wins.
                if (read.zoom == Motion::None) read.zoom = AxisZoom(axes[i], axis);
                break;
        }
    }
    return read;
}

}  // namespace

// Pan -40 with tilt 0 looks up [0][1], which is PanLeft.
Motion DirectionOf(int pan, int tilt) { return kDirections[Sign(pan) + 1][Sign(tilt) + 1]; }

StickCommand CommandOfStick(const std::vector<int16_t>& axes, const JoystickSettings& settings,
                            int sliderSpeed) {
    const Deflections read = ReadAxes(axes, settings);
    const int full = kMaxOwnSpeed;
    const int cap = settings.capAtSliderSpeed ? std::min<int>(SpeedByte(sliderSpeed), full) : full;
    // With a cap of 30, -50 becomes 30 and 12 stays 12; the direction already carries the sign.
    const auto capped = [cap](int speed) {
        return static_cast<uint8_t>(std::min(std::abs(speed), cap));
    };
    StickCommand command;
    command.direction = DirectionOf(read.pan, read.tilt);
    command.speeds = {capped(read.pan), capped(read.tilt)};
    command.zoom = read.zoom;
    return command;
}
