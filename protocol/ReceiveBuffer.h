#pragma once
// Pending inbound bytes, aligned on the 0xFF sync byte and taken out as 7-byte frames; with
// Pelco P chosen (serial line only), aligned on whole checked 8-byte frames instead.
// A link's reader threads fill it and the UI thread empties it. It has no lock of its own: the
// links' hand-over rule (a turn held from the append until the window has handled it, see
// links/HandOver.h) keeps them apart.
#include <array>
#include <cstddef>
#include <cstdint>

#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

class ReceiveBuffer {
public:
    static constexpr uint16_t kCapacity = 255;

    // Bytes beyond a fill of 255 are dropped.
    void Append(const uint8_t* bytes, size_t n);
    // With 7 or more bytes held and the first not 0xFF: drop leading bytes up to the next 0xFF.
    void Resync();
    // Removes and returns the 7 bytes at the front; only while Count() >= 7.
    PelcoFrame TakeFrame();

    // Pelco P: drops leading bytes until the head is a whole frame (0xA0, 0xAF in place, a
    // good check byte) or a 0xA0 with fewer than 8 bytes behind it, which waits for the rest.
    // A frame with a bad end or check byte goes byte by byte like any stray. True when a whole
    // frame is at the head.
    bool AlignPelcoP();
    // Removes and returns the 8 bytes at the front; only after AlignPelcoP() returned true.
    WireFrame TakePelcoPFrame();
    // What the reader does after an append: Resync() once 7 bytes are held (Pelco D), or
    // AlignPelcoP(). True when the main window has a frame to take.
    bool AlignFrame(FrameProtocol protocol);
    uint16_t Count() const { return count_; }
    // Who sent the bytes appended last (a datagram's sender, for the line monitor): IPv4 in
    // network byte order and the UDP port; 0 when unknown.
    void NoteSender(uint32_t address, uint16_t port) {
        senderAddress_ = address;
        senderPort_ = port;
    }
    uint32_t SenderAddress() const { return senderAddress_; }
    uint16_t SenderPort() const { return senderPort_; }
    const uint8_t* Data() const { return bytes_.data(); }

private:
    void DropFront(uint16_t n);

    std::array<uint8_t, 256> bytes_{};
    uint16_t count_ = 0;
    uint32_t senderAddress_ = 0;
    uint16_t senderPort_ = 0;
};
