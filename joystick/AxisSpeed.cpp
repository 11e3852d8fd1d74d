#include "joystick/AxisSpeed.h"

#include <algorithm>
#include <cmath>

#include "protocol/CameraInput.h"

namespace {

constexpr double kFullScale = 32767.0;
// The deflection from which on the speed is full: the top 3% of the travel.
constexpr double kFullSpeedFrom = 0.97;
constexpr double kLargestDeadZone = 0.5;

// -1..1 after the inversion; -32768 counts as -1 like -32767.
double Deflection(int16_t raw, const AxisSettings& axis) {
    const double value = std::max(-1.0, raw / kFullScale);
    return axis.inverted ? -value : value;
}

// 0 inside the dead zone (its edge included), else 0..1 from the edge to the full-speed mark.
double BeyondDeadZone(double magnitude, double deadZone) {
    const double zone = std::clamp(deadZone, 0.0, kLargestDeadZone);
    if (magnitude <= zone) return 0.0;
    return std::min(1.0, (magnitude - zone) / (kFullSpeedFrom - zone));
}

}  // namespace

int AxisSpeed(int16_t raw, const AxisSettings& axis, ResponseCurve curve) {
    const double deflection = Deflection(raw, axis);
    double share = BeyondDeadZone(std::abs(deflection), axis.deadZone);
    if (share == 0.0) return 0;
    if (curve == ResponseCurve::Quadratic) share *= share;
    // Rounded up, so any step past the dead zone moves the camera at speed 1 at least.
    const int speed = std::clamp(static_cast<int>(std::ceil(share * kMaxOwnSpeed)), 1,
                                 static_cast<int>(kMaxOwnSpeed));
    return deflection < 0 ? -speed : speed;
}

Motion AxisZoom(int16_t raw, const AxisSettings& axis) {
    const double deflection = Deflection(raw, axis);
    if (BeyondDeadZone(std::abs(deflection), axis.deadZone) == 0.0) return Motion::None;
    return deflection > 0 ? Motion::ZoomTele : Motion::ZoomWide;
}
