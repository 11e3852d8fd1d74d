#pragma once
// The VISCA commands and inquiries the drive sends, byte for byte. `address` is the camera's
// 1..7 (1 over IP); speeds are VISCA's own units (the callers map the operator's onto them).
#include <cstdint>

#include "protocol/visca/ViscaMessage.h"

namespace visca {

enum class PanDirection : uint8_t { Left = 0x01, Right = 0x02, Stop = 0x03 };
enum class TiltDirection : uint8_t { Up = 0x01, Down = 0x02, Stop = 0x03 };
enum class ZoomDirection : uint8_t { Stop, Tele, Wide };
enum class FocusDirection : uint8_t { Stop, Far, Near };
enum class MemoryAction : uint8_t { Reset = 0x00, Set = 0x01, Recall = 0x02 };

// The fastest zoom and focus speed of the variable commands (2p, 3p).
inline constexpr uint8_t kTopZoomSpeed = 0x07;

// 8x 01 06 01 VV WW 0p 0t FF: VV pan speed, WW tilt speed, p/t the directions.
Message PanTiltDrive(int address, uint8_t panSpeed, uint8_t tiltSpeed, PanDirection pan,
                     TiltDirection tilt);
// The drive with both directions stopped (speeds 01, which every camera takes).
Message PanTiltStop(int address);
// 8x 01 06 04 FF.
Message PanTiltHome(int address);
// 8x 01 04 07 2p/3p FF, and 8x 01 04 07 00 FF to stop; speed 0..7.
Message Zoom(int address, ZoomDirection direction, uint8_t speed);
// 8x 01 04 08 2p/3p FF, and 8x 01 04 08 00 FF to stop; speed 0..7.
Message Focus(int address, FocusDirection direction, uint8_t speed);
// 8x 01 04 38 02 FF (auto) or 03 (manual).
Message FocusMode(int address, bool automatic);
// 8x 01 04 3F 0a pp FF: a the action, pp the memory number.
Message Memory(int address, MemoryAction action, uint8_t memory);
// 8x 01 06 06 10 FF: the camera's menu on or off.
Message MenuToggle(int address);
// 88 30 01 FF: the cameras on a line number themselves from 1.
Message AddressSetBroadcast();
// 88 01 00 01 FF: every camera on the line empties its command buffers.
Message IfClearBroadcast();
// 8x 09 06 12 FF and 8x 09 04 47 FF.
Message PanTiltPositionInquiry(int address);
Message ZoomPositionInquiry(int address);

// True for an inquiry (8x 09 ...), which gets no acknowledgement, only its answer.
bool IsInquiry(const Message& message);

}  // namespace visca
