#pragma once
// Preset numbers that the panel reserves for camera functions: the camera acts on a go to
// (or set) of these numbers instead of moving to a stored position.
#include <cstdint>

namespace ReservedPreset {
inline constexpr uint8_t kAutoScanSpeed1 = 71;  // 72, 73 for speeds 2 and 3
inline constexpr uint8_t kAutoPanSpeed1 = 75;   // 76, 77 for speeds 2 and 3
inline constexpr uint8_t kAuxOn = 90;
inline constexpr uint8_t kAuxOff = 91;
inline constexpr uint8_t kLeftLimit = 92;  // set: left limit; go to: reset
inline constexpr uint8_t kRightLimit = 93;
inline constexpr uint8_t kMenu = 95;
inline constexpr uint8_t kScanPanOff = 96;
inline constexpr uint8_t kAutoScan = 97;
inline constexpr uint8_t kAutoPan = 99;
}  // namespace ReservedPreset
