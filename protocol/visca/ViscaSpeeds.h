#pragma once
// The operator's speeds and preset numbers in a VISCA camera's units, by what its entry says.
#include <cstdint>
#include <optional>

namespace visca {

// The fastest speeds most cameras take; some take 0x17 tilt.
inline constexpr uint8_t kDefaultTopPan = 0x18;
inline constexpr uint8_t kDefaultTopTilt = 0x14;

// The slider's 1..100 onto 1..top, rounded to the nearest: 1 is 1, 100 is top.
uint8_t SliderSpeed(int slider, uint8_t top);
// A fraction of full speed (0..1, a stick's proportional deflection) onto 1..top, rounded to
// the nearest, never below 1; 0 or less is 0 (no motion on that axis).
uint8_t FractionSpeed(double fraction, uint8_t top);
// The slider's 1..100 onto the zoom's and focus's 0..7.
uint8_t SliderZoomSpeed(int slider);

// How the camera counts its memories: preset N of the panel is memory N - first, for presets
// first .. first + count - 1.
struct PresetNumbering {
    int first = 1;   // 0 or 1
    int count = 16;  // at most kMaxMemories
};
inline constexpr int kMaxMemories = 128;

enum class PresetRefusal : uint8_t { BelowFirst, BeyondCount };
struct PresetMemory {
    uint8_t memory = 0;
    std::optional<PresetRefusal> refused;
};
PresetMemory MemoryOfPreset(int preset, const PresetNumbering& numbering);

}  // namespace visca
