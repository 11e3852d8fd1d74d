#include "protocol/ReceiveBuffer.h"

#include <cstring>

void ReceiveBuffer::Append(const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n && count_ < kCapacity; ++i) bytes_[count_++] = bytes[i];
}

void ReceiveBuffer::Resync() {
    if (count_ < 7 || bytes_[0] == 0xFF) return;
    uint16_t skip = 0;
    while (skip < count_ && bytes_[skip] != 0xFF) ++skip;
    std::memmove(bytes_.data(), bytes_.data() + skip, count_ - skip);
    count_ = static_cast<uint16_t>(count_ - skip);
}

PelcoFrame ReceiveBuffer::TakeFrame() {
    const PelcoFrame frame = PelcoFrame::FromBytes(bytes_.data());
    std::memmove(bytes_.data(), bytes_.data() + 7, count_ - 7u);
    count_ = static_cast<uint16_t>(count_ - 7);
    return frame;
}
