/*
 * Builds Pelco D frames and checks given ones by rebuilding them from their fields.
 */
#include "protocol/PelcoFrame.h"

PelcoFrame MakeFrame(uint8_t address, uint8_t command1, uint8_t command2, uint8_t data1,
                     uint8_t data2) {
    const auto sum = static_cast<uint8_t>(address + command1 + command2 + data1 + data2);
    return PelcoFrame{0xFF, address, command1, command2, data1, data2, sum};
}

bool ChecksumIsRight(const PelcoFrame& frame) {
    // The whole frame is compared, so a sync byte other than 0xFF fails too.
    return MakeFrame(frame.address, frame.command1, frame.command2, frame.data1, frame.data2) ==
           frame;
}
