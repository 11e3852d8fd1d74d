#pragma once
// One 7-byte Pelco D frame, in wire order.
#include <array>
#include <cstdint>

struct PelcoFrame {
    uint8_t sync = 0xFF;
    uint8_t address = 0;
    uint8_t command1 = 0;
    uint8_t command2 = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    uint8_t checksum = 0;

    std::array<uint8_t, 7> Bytes() const {
        return {sync, address, command1, command2, data1, data2, checksum};
    }
    static PelcoFrame FromBytes(const uint8_t* bytes) {
        return {bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6]};
    }
    bool operator==(const PelcoFrame&) const = default;
};
static_assert(sizeof(PelcoFrame) == 7);

// sync 0xFF, the given bytes, checksum = (address + command1 + command2 + data1 + data2) mod 256.
PelcoFrame MakeFrame(uint8_t address, uint8_t command1, uint8_t command2, uint8_t data1,
                     uint8_t data2);

// True when the frame's checksum is the one MakeFrame would give it.
bool ChecksumIsRight(const PelcoFrame& frame);
