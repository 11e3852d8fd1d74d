#pragma once
// A UDP socket on a loopback address that plays a camera or relay in the network link tests.
#include <cstdint>
#include <optional>
#include <vector>

#include "SocketApi.h"

using Bytes = std::vector<uint8_t>;

// 127.0.0.<last>, network byte order.
uint32_t Loopback(int last);
// A UDP port that nothing on this host is bound to right now.
uint16_t FreeUdpPort();

class LoopbackPeer {
public:
    // Bound to 127.0.0.<last> at port (0: any free one). Fails the test when it cannot bind.
    explicit LoopbackPeer(int last, uint16_t port = 0);
    ~LoopbackPeer();
    LoopbackPeer(const LoopbackPeer&) = delete;
    LoopbackPeer& operator=(const LoopbackPeer&) = delete;

    bool Bound() const { return bound_; }
    void SendTo(const Bytes& datagram, uint32_t address, uint16_t port);
    // The next datagram in full, or nothing within 5 s.
    std::optional<Bytes> Receive();
    // The UDP port the last datagram received came from (host byte order), to answer it.
    uint16_t lastSourcePort = 0;

private:
    PeerSocket socket_ = kNoPeerSocket;
    bool bound_ = false;
};
