/*
 * Plain arithmetic from the panel's numbers to the camera's: the slider conversions clamp their
 * input and share one integer rounding helper, and a preset gives either a memory or a reason for
 * its refusal.
 */
#include "protocol/visca/ViscaSpeeds.h"

#include <algorithm>
#include <cmath>

#include "protocol/visca/ViscaCommands.h"

namespace visca {

namespace {

constexpr int kSliderLow = 1;
constexpr int kSliderHigh = 100;

// low..high onto from..to, rounded to the nearest.
int Scaled(int value, int low, int high, int from, int to) {
    const int span = high - low;
    // Adding half the divisor before dividing rounds to the nearest without floating point, as
    // long as nothing is negative: slider 50 with top 24 gives 1 + 2353 / 198 = 12.
    return from + ((value - low) * (to - from) * 2 + span) / (2 * span);
}

}  // namespace

uint8_t SliderSpeed(int slider, uint8_t top) {
    const int clamped = std::clamp(slider, kSliderLow, kSliderHigh);
    return static_cast<uint8_t>(Scaled(clamped, kSliderLow, kSliderHigh, 1, std::max<int>(top, 1)));
}

uint8_t FractionSpeed(double fraction, uint8_t top) {
    // Negating the comparison makes NaN give 0 as well.
    if (!(fraction > 0.0)) return 0;
    const long speed = std::lround(std::min(fraction, 1.0) * top);
    // A slight deflection still moves: 0.01 of 24 rounds to 0 and is raised to 1.
    return static_cast<uint8_t>(std::clamp<long>(speed, 1, top));
}

uint8_t SliderZoomSpeed(int slider) {
    const int clamped = std::clamp(slider, kSliderLow, kSliderHigh);
    return static_cast<uint8_t>(Scaled(clamped, kSliderLow, kSliderHigh, 0, kTopZoomSpeed));
}

PresetMemory MemoryOfPreset(int preset, const PresetNumbering& numbering) {
    PresetMemory result;
    const int memory = preset - numbering.first;
    const int count = std::clamp(numbering.count, 0, kMaxMemories);
    if (memory < 0) {
        result.refused = PresetRefusal::BelowFirst;
    } else if (memory >= count) {
        result.refused = PresetRefusal::BeyondCount;
    } else {
        result.memory = static_cast<uint8_t>(memory);
    }
    return result;
}

}  // namespace visca
