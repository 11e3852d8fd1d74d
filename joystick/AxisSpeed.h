#pragma once
// One axis's raw value to what it asks of the camera. The dead zone sends nothing; past its
// edge the deflection is rescaled from that edge, so the first step gives speed 1 (no jump to
// the dead zone's value), and the top 3% of the travel gives the full speed.
#include <cstdint>

#include "joystick/JoystickSettings.h"
#include "protocol/Commands.h"

// -kMaxOwnSpeed..kMaxOwnSpeed, the sign the axis's direction (after the inversion): negative
// left, up (the stick pushed forward) or wide; 0 inside the dead zone.
int AxisSpeed(int16_t raw, const AxisSettings& axis, ResponseCurve curve);

// ZoomTele past the dead zone on the positive side, ZoomWide on the negative, else None.
Motion AxisZoom(int16_t raw, const AxisSettings& axis);
