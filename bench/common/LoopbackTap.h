#pragma once
// Watches the loopback interface for UDP datagrams leaving for one address and port, each
// stamped by the kernel when it was handed to the interface. Unlike a socket bound to that
// port it leaves the port free, so the panel's own listener can bind it. Needs CAP_NET_RAW.
#include <cstdint>
#include <optional>

#include "common/Udp.h"

class LoopbackTap {
public:
    // Aborts when the tap cannot be opened (see Available).
    LoopbackTap(uint32_t address, uint16_t port);
    ~LoopbackTap();
    LoopbackTap(const LoopbackTap&) = delete;
    LoopbackTap& operator=(const LoopbackTap&) = delete;

    // Whether this process may open a tap at all.
    static bool Available();
    // The payload of the next datagram to the address and port, or nothing within timeoutMs.
    std::optional<Arrival> Receive(int timeoutMs);

private:
    int fd_ = -1;
    uint32_t address_;  // network byte order
    uint16_t port_;     // host byte order
};
