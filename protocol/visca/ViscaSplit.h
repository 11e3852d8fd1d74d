#pragma once
// Cutting what a link received into packets. A serial line or a TCP stream carries bare
// messages: each runs from a byte with its top bit set up to 0xFF. VISCA over IP carries one
// header and its payload after another, each as long as its header says.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "protocol/visca/ViscaIpHeader.h"
#include "protocol/visca/ViscaMessage.h"

namespace visca {

// Bare messages from a stream that may stop anywhere: what is not whole yet waits for the
// next bytes. Bytes before a header byte, and a run longer than a message can be, are dropped
// and counted.
class StreamSplitter {
public:
    void Append(std::span<const uint8_t> bytes);
    // The next whole message; false when none is whole yet.
    bool Next(Message& message);
    size_t Dropped() const { return dropped_; }

private:
    std::vector<uint8_t> pending_;
    size_t dropped_ = 0;
};

// One received packet of VISCA over IP: its header and payload (a VISCA message, or a
// control message or reply).
struct IpPacket {
    IpHeader header;
    Message payload;
};
// Every packet of one datagram, in order; a header whose length runs past the datagram's end,
// or past a message's largest size, ends the reading there (`whole` false).
struct IpPackets {
    std::vector<IpPacket> packets;
    bool whole = true;
};
IpPackets SplitDatagram(std::span<const uint8_t> datagram);

}  // namespace visca
