/*
 * Clamps operator speeds into fractions of full speed.
 */
#include "protocol/CameraInput.h"

#include <algorithm>

SpeedFraction SliderFraction(int speed) { return std::clamp(speed, 0, 100) / 100.0; }

SpeedFraction StepFraction(uint8_t step) {
    // Without the cast, integer division would turn 31 / 63 into 0.
    return std::min(step, kMaxOwnSpeed) / static_cast<double>(kMaxOwnSpeed);
}
