#pragma once
// Where a simulated camera points and how a running motion moves it.
// Pan is hundredths of a degree clockwise, 0 <= pan < 36000 (right adds, left takes away,
// wrapping at 360 degrees); tilt is hundredths of a degree below the horizon, negative above it,
// held between kTiltTop and kTiltBottom (down adds, up takes away); zoom runs 0..65535 (tele
// adds, wide takes away). Kept as fractions so that many short steps add up exactly.
#include <chrono>
#include <cstdint>

#include "protocol/PelcoFrame.h"

struct CameraPosition {
    double pan = 0;
    double tilt = 0;
    double zoom = 0;
    bool operator==(const CameraPosition&) const = default;
};

constexpr double kTiltTop = -500;     // 5 degrees above the horizon
constexpr double kTiltBottom = 9000;  // straight down
constexpr double kZoomMax = 65535;
constexpr double kZoomPerSecond = 13107;  // the whole range in 5 s
constexpr uint8_t kTurboSpeed = 0x40;
constexpr double kTurboDegreesPerSecond = 100;

// Pan or tilt rate of a speed byte: 0 for 0x00 (the protocol's stop speed), speed + 1 degrees
// a second for 0x01..0x3F (2 to 64),
// kTurboDegreesPerSecond for 0x40 (turbo) and above.
double DegreesPerSecond(uint8_t speed);

// Where the camera is after the motion (a standard command frame; a stop or any other frame
// moves nothing) ran for the elapsed time.
CameraPosition Moved(const CameraPosition& from, const PelcoFrame& motion,
                     std::chrono::steady_clock::duration elapsed);

// The whole hundredths and steps a position answer carries: pan 0..35999; tilt 0..9000 below
// the horizon and 36000 - v for v hundredths above it; zoom 0..65535.
uint16_t PanValue(const CameraPosition& position);
uint16_t TiltValue(const CameraPosition& position);
uint16_t ZoomValue(const CameraPosition& position);
