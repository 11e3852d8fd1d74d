#pragma once
// The Pelco D position queries and their answers. A query (command2 0x51 pan, 0x53 tilt,
// 0x55 zoom; the other bytes 0) is answered with one frame from the camera's address
// (command2 0x59, 0x5B, 0x5D) whose data1 * 256 + data2 is the position (CameraPosition.h).
#include <cstdint>
#include <optional>
#include <string>

#include "CameraPosition.h"
#include "protocol/PelcoFrame.h"

enum class PositionAxis { Pan, Tilt, Zoom };

// The axis a frame asks for, or nothing when it is not a position query.
std::optional<PositionAxis> QueriedAxis(const PelcoFrame& frame);
// The axis a frame answers for, or nothing when it is not a position answer.
std::optional<PositionAxis> AnsweredAxis(const PelcoFrame& frame);

uint16_t PositionValue(PositionAxis axis, const CameraPosition& position);
PelcoFrame PositionAnswer(uint8_t address, PositionAxis axis, const CameraPosition& position);

// "pan", "tilt", "zoom".
std::string AxisName(PositionAxis axis);
// The value in words: "9000 (90.00 deg)", "35500 (5.00 deg above the horizon)", "32768".
std::string PositionValueWords(PositionAxis axis, uint16_t value);
