#pragma once
// Pending inbound bytes, aligned on the 0xFF sync byte and taken out as 7-byte frames.
// A link's reader threads fill it and the UI thread empties it. It has no lock of its own: the
// links' hand-over rule (a turn held from the append until the window has handled it, see
// links/HandOver.h) keeps them apart.
#include <array>
#include <cstddef>
#include <cstdint>

#include "protocol/PelcoFrame.h"

class ReceiveBuffer {
public:
    static constexpr uint16_t kCapacity = 255;

    // Bytes beyond a fill of 255 are dropped.
    void Append(const uint8_t* bytes, size_t n);
    // With 7 or more bytes held and the first not 0xFF: drop leading bytes up to the next 0xFF.
    void Resync();
    // Removes and returns the 7 bytes at the front; only while Count() >= 7.
    PelcoFrame TakeFrame();
    uint16_t Count() const { return count_; }
    const uint8_t* Data() const { return bytes_.data(); }

private:
    std::array<uint8_t, 256> bytes_{};
    uint16_t count_ = 0;
};
