#pragma once
// Loopback UDP for the benchmarks: peers that play the camera and stamp each arrival with the
// kernel's receive time, and plain senders.
#include <cstdint>
#include <optional>
#include <vector>

// 127.0.0.<last>, network byte order.
uint32_t LoopbackAddress(int last);
// A UDP port that nothing on this host is bound to right now.
uint16_t FreeUdpPort();
// The wall clock in nanoseconds, the clock the kernel stamps arrivals with.
int64_t WallNs();

struct Arrival {
    std::vector<uint8_t> bytes;
    int64_t stampNs = 0;  // when the datagram reached the socket
};

class LoopbackSocket {
public:
    // Bound to 127.0.0.<last> at port (0: any free one); aborts when it cannot bind.
    LoopbackSocket(int last, uint16_t port = 0);
    ~LoopbackSocket();
    LoopbackSocket(const LoopbackSocket&) = delete;
    LoopbackSocket& operator=(const LoopbackSocket&) = delete;

    uint16_t Port() const { return port_; }
    int Fd() const { return fd_; }
    // Arrivals are stamped from now on.
    void StampArrivals();
    void SetReceiveBuffer(int bytes);
    bool SendTo(const uint8_t* bytes, size_t n, uint32_t address, uint16_t port);
    // The next datagram, or nothing within timeoutMs.
    std::optional<Arrival> Receive(int timeoutMs);
    // Bytes of every datagram pending now, without waiting; -1 on error.
    long DrainPending(long& datagrams);

private:
    int fd_ = -1;
    uint16_t port_ = 0;
};
