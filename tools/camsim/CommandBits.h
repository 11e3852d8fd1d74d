#pragma once
// The bits of a Pelco D standard command (a Pelco P frame is read as one, FrameWords.h).
#include <cstdint>

namespace CommandBit {
// command2; an odd command2 is an extended command, not a standard one.
inline constexpr uint8_t kExtended = 0x01;
inline constexpr uint8_t kPanRight = 0x02;
inline constexpr uint8_t kPanLeft = 0x04;
inline constexpr uint8_t kTiltUp = 0x08;
inline constexpr uint8_t kTiltDown = 0x10;
inline constexpr uint8_t kZoomTele = 0x20;
inline constexpr uint8_t kZoomWide = 0x40;
inline constexpr uint8_t kFocusFar = 0x80;
// command1
inline constexpr uint8_t kFocusNear = 0x01;
inline constexpr uint8_t kIrisOpen = 0x02;
inline constexpr uint8_t kIrisClose = 0x04;
}  // namespace CommandBit
