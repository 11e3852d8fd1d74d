#include "CameraPosition.h"

#include <algorithm>
#include <cmath>

#include "CommandBits.h"

namespace {

using namespace CommandBit;

constexpr double kFullTurn = 36000;

// +1, -1 or 0 (neither bit, or both: a camera does not move for a contradiction).
int Direction(uint8_t bits, uint8_t more, uint8_t less) {
    const bool up = bits & more;
    const bool down = bits & less;
    return up == down ? 0 : up ? 1 : -1;
}

// In an extended frame command2 is not a set of direction bits, so Moved must sort those frames
// out before it reads any.
bool IsStandardCommand(const PelcoFrame& frame) { return !(frame.command2 & kExtended); }

}  // namespace

double DegreesPerSecond(uint8_t speed) {
    // 0x00 is the protocol's stop speed: a zero-speed move holds that axis still.
    if (speed == 0) return 0;
    return speed >= kTurboSpeed ? kTurboDegreesPerSecond : speed + 1.0;
}

CameraPosition Moved(const CameraPosition& from, const PelcoFrame& motion,
                     std::chrono::steady_clock::duration elapsed) {
    if (!IsStandardCommand(motion)) return from;
    const double seconds = std::chrono::duration<double>(elapsed).count();
    const uint8_t bits = motion.command2;
    CameraPosition to = from;
    // The factor 100 turns degrees into hundredths: right at speed byte 31 is 32 degrees a second,
    // so half a second adds 1600.
    const double pan = from.pan + Direction(bits, kPanRight, kPanLeft) *
                                      DegreesPerSecond(motion.data1) * 100 * seconds;
    to.pan = std::fmod(pan, kFullTurn);
    // fmod keeps the sign of its first argument: 300 to the left of 100 gives -200, which becomes
    // 35800 here.
    if (to.pan < 0) to.pan += kFullTurn;
    const double tilt = from.tilt + Direction(bits, kTiltDown, kTiltUp) *
                                        DegreesPerSecond(motion.data2) * 100 * seconds;
    to.tilt = std::clamp(tilt, kTiltTop, kTiltBottom);
    const double zoom =
        from.zoom + Direction(bits, kZoomTele, kZoomWide) * kZoomPerSecond * seconds;
    to.zoom = std::clamp(zoom, 0.0, kZoomMax);
    return to;
}

uint16_t PanValue(const CameraPosition& position) {
    // 359.996 degrees rounds to the full turn, which is 0.
    return static_cast<uint16_t>(std::lround(position.pan) % static_cast<long>(kFullTurn));
}

uint16_t TiltValue(const CameraPosition& position) {
    const long below = std::lround(position.tilt);
    // The sign is tested after rounding, so -0.4 gives 0 and not 36000. A tilt of -500 gives
    // 35500.
    return static_cast<uint16_t>(below < 0 ? static_cast<long>(kFullTurn) + below : below);
}

uint16_t ZoomValue(const CameraPosition& position) {
    return static_cast<uint16_t>(std::lround(position.zoom));
}
