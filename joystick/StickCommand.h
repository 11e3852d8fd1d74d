#pragma once
// What the stick's axes ask of the camera as one command: a direction from the signs of pan
// and tilt, their own speeds, and a zoom that rides along in the same frame.
#include <cstdint>
#include <vector>

#include "joystick/JoystickSettings.h"
#include "protocol/CameraInput.h"

struct StickCommand {
    Motion direction = Motion::None;  // a pan, a tilt or a diagonal; None: neither
    PanTiltSpeeds speeds;             // 0 for the axis the direction does not use
    Motion zoom = Motion::None;       // ZoomTele, ZoomWide or None

    bool AtRest() const { return direction == Motion::None && zoom == Motion::None; }
    MotionRequest Request() const { return {direction, 0, speeds, zoom}; }
    bool operator==(const StickCommand&) const = default;
};

// The pan or tilt or diagonal of the signs of pan (negative left) and tilt (negative up).
Motion DirectionOf(int pan, int tilt);

// axes: raw values by index (an index the device lacks reads as centred). Where two axes have
// the same role the one deflected further counts. sliderSpeed 1..100 caps both speeds at its
// speed byte when the settings ask so.
StickCommand CommandOfStick(const std::vector<int16_t>& axes, const JoystickSettings& settings,
                            int sliderSpeed);
