/*
 * Collects bytes in a fixed array and hands out frames from its front. An align step drops bytes
 * until a frame can start at index 0; a take then removes it and shifts the rest down.
 */
#include "protocol/ReceiveBuffer.h"

#include <cstring>

#include "protocol/PelcoP.h"

void ReceiveBuffer::Append(const uint8_t* bytes, size_t n) {
    for (size_t i = 0; i < n && count_ < kCapacity; ++i) bytes_[count_++] = bytes[i];
}

void ReceiveBuffer::Resync() {
    if (count_ < 7 || bytes_[0] == 0xFF) return;
    // With no 0xFF held, skip reaches count_ and the buffer is emptied.
    uint16_t skip = 0;
    while (skip < count_ && bytes_[skip] != 0xFF) ++skip;
    DropFront(skip);
}

PelcoFrame ReceiveBuffer::TakeFrame() {
    const PelcoFrame frame = PelcoFrame::FromBytes(bytes_.data());
    DropFront(7);
    return frame;
}

bool ReceiveBuffer::AlignPelcoP() {
    uint16_t skip = 0;
    for (; skip < count_; ++skip) {
        if (bytes_[skip] != kPelcoPStart) continue;
        // Given 3 strays, 0xA0 and 4 more bytes, skip stops at 3 and the 5 bytes kept wait for the
        // rest.
        if (static_cast<size_t>(count_ - skip) < kPelcoPSize ||
            IsWholePelcoPFrame(bytes_.data() + skip))
            break;
    }
    DropFront(skip);
    return count_ >= kPelcoPSize;
}

WireFrame ReceiveBuffer::TakePelcoPFrame() {
    const WireFrame frame = WireFrame::Of({bytes_.data(), kPelcoPSize});
    DropFront(kPelcoPSize);
    return frame;
}

bool ReceiveBuffer::AlignFrame(FrameProtocol protocol) {
    if (protocol == FrameProtocol::PelcoP) return AlignPelcoP();
    if (count_ < sizeof(PelcoFrame)) return false;
    Resync();
    // Resync may have left fewer than 7 bytes.
    return count_ >= sizeof(PelcoFrame);
}

void ReceiveBuffer::DropFront(uint16_t n) {
    // n must not exceed count_, or the length goes negative and wraps.
    std::memmove(bytes_.data(), bytes_.data() + n, count_ - n);
    count_ = static_cast<uint16_t>(count_ - n);
}
