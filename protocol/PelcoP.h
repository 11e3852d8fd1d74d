#pragma once
// Pelco P, the 8-byte sibling of Pelco D: 0xA0, the address (device number less one), four
// data bytes, 0xAF, and the XOR of the seven bytes before it.
//
// The operator's actions are built as Pelco D frames (Commands.h) and carried over: Pelco P
// has the same pan, tilt and zoom bits in data byte 2, the focus bits move to data byte 1,
// the speeds sit in data bytes 3 and 4, and the extended commands keep their numbers.
#include <cstddef>
#include <cstdint>

#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

inline constexpr uint8_t kPelcoPStart = 0xA0;
inline constexpr uint8_t kPelcoPEnd = 0xAF;
inline constexpr size_t kPelcoPSize = 8;

// XOR of the first seven bytes.
uint8_t PelcoPCheck(const uint8_t* bytes);
// Eight bytes that start with 0xA0, have 0xAF in place and carry their check byte.
bool IsWholePelcoPFrame(const uint8_t* bytes);

WireFrame MakePelcoPFrame(uint8_t address, uint8_t data1, uint8_t data2, uint8_t data3,
                          uint8_t data4);
// The same command for the same device in Pelco P; command.address is the device number 1..64.
WireFrame ToPelcoP(const PelcoFrame& command);
// The command as the chosen protocol sends it.
WireFrame InProtocol(FrameProtocol protocol, const PelcoFrame& command);

// The device number a frame is for: a Pelco D address is the number itself, a Pelco P
// address the number less one.
int DeviceNumberOf(const WireFrame& frame);

// A Pelco P frame read in Pelco D's field names: bytes 1..5 lie where Pelco D has address,
// command1, command2, data1 and data2, so a reply's code and value are read the same way.
PelcoFrame FieldsOfPelcoP(const WireFrame& frame);
