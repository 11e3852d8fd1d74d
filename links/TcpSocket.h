#pragma once
// A TCP connection over the platform's sockets (links/linux/, links/win/), owning what the
// system keeps for it. One reader thread connects, waits and receives; any thread may send.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "links/SysResult.h"
#include "links/WakeUp.h"

class TcpSocket {
public:
    // Closes the connection.
    virtual ~TcpSocket() = default;

    // Connects to address (network byte order) at port (host byte order), waiting at most
    // bound; ETIMEDOUT then. The wake-up ends the wait at once (EINTR).
    virtual SysResult Connect(uint32_t address, uint16_t port, const WakeUp& wake,
                              std::chrono::milliseconds bound) = 0;
    // Every byte, or why not.
    virtual SysResult Send(const uint8_t* bytes, size_t n) = 0;
    // Blocks until input may be pending or the peer has gone (Input: the receive tells), or the
    // wake-up is signalled (Woken).
    virtual SysResult WaitInput(const WakeUp& wake, WaitEnd& end) = 0;
    // What is pending, without waiting: got 0 and ok when nothing is; ECONNRESET when the peer
    // has closed the connection.
    virtual SysResult Receive(uint8_t* bytes, size_t capacity, size_t& got) = 0;
};

// An IPv4 TCP socket, not connected yet.
SysValue<std::unique_ptr<TcpSocket>> OpenTcpSocket();
