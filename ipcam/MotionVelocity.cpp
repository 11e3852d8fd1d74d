/*
 * Turns one operator motion into either a focus speed or a pan/tilt/zoom velocity, never both.
 * Focus motions are settled first and return at once; the others combine the signs of a direction
 * with the request's own pan and tilt fractions, and a zoom sign with the slider. A request that
 * moves nothing comes back with both parts empty.
 */
#include "ipcam/MotionVelocity.h"

#include <algorithm>
#include <utility>

namespace {

// The signs of pan (x) and tilt (y) of each pan/tilt motion.
std::optional<std::pair<int, int>> DirectionOf(Motion motion) {
    switch (motion) {
        case Motion::PanLeft: return std::pair{-1, 0};
        case Motion::PanRight: return std::pair{1, 0};
        case Motion::TiltUp: return std::pair{0, 1};
        case Motion::TiltDown: return std::pair{0, -1};
        case Motion::LeftUp: return std::pair{-1, 1};
        case Motion::RightUp: return std::pair{1, 1};
        case Motion::LeftDown: return std::pair{-1, -1};
        case Motion::RightDown: return std::pair{1, -1};
        default: return std::nullopt;
    }
}

int ZoomSign(Motion motion) {
    if (motion == Motion::ZoomTele) return 1;
    if (motion == Motion::ZoomWide) return -1;
    return 0;
}

}  // namespace

IpMotion IpMotionOf(const MotionRequest& request) {
    const double slider = SliderFraction(request.speed);
    if (request.motion == Motion::FocusFar) return {std::nullopt, slider};
    if (request.motion == Motion::FocusNear) return {std::nullopt, -slider};

    const auto direction = DirectionOf(request.motion);
    const int zoomSign = ZoomSign(request.motion) + ZoomSign(request.zoom);
    if (!direction && zoomSign == 0) return {};

    onvif::PtzVelocity velocity{std::pair{0.0, 0.0}, 0.0};
    if (direction) {
        // LeftUp has the signs (-1, 1), so fractions of 0.5 and 0.25 give a velocity of (-0.5,
        // 0.25).
        const double pan = request.PanFraction();
        const double tilt = request.TiltFraction();
        velocity.panTilt = std::pair{direction->first * pan, direction->second * tilt};
    }
    // With speed 0 a wide zoom gets -1.0.
    if (zoomSign != 0) velocity.zoom = zoomSign * (request.speed > 0 ? slider : 1.0);
    return {velocity, std::nullopt};
}
