#pragma once
// A UDP socket over the platform's sockets (links/linux/, links/win/), owning what the system
// keeps for it: on Windows also its wait event and its receive buffer, made once.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "links/SysResult.h"
#include "links/WakeUp.h"

// The head of one received datagram.
struct DatagramHead {
    static constexpr size_t kKept = 7;
    size_t length = 0;        // of the whole datagram, also beyond the bytes kept
    uint32_t source = 0;      // IPv4 sender, network byte order
    uint16_t sourcePort = 0;  // the sender's UDP port, host byte order
    // The datagrams the system dropped on this socket for want of room, counted since it was
    // made, where the system tells (Linux: SO_RXQ_OVFL); 0 where it does not.
    uint32_t droppedBySystem = 0;
    std::array<uint8_t, kKept> bytes{};
};

enum class ReceiveResult { Received, NothingPending, Failed };

class UdpSocket {
public:
    // Closes the socket.
    virtual ~UdpSocket() = default;

    // Binds to every local IPv4 address at the port (host byte order), exclusively.
    virtual SysResult BindAnyAddress(uint16_t port) = 0;
    // One datagram to address (network byte order) at port (host byte order); fails unless the
    // whole datagram went out.
    virtual SysResult Send(const uint8_t* bytes, size_t n, uint32_t address, uint16_t port) = 0;
    // Blocks until a datagram may be pending (Input: the receive tells whether one is, or what
    // went wrong) or the wake-up is signalled (Woken); Idle when a signal interrupted the wait.
    // Fails only when the wait itself failed.
    virtual SysResult WaitForDatagram(const WakeUp& wakeUp, WaitEnd& end) = 0;
    // Takes the next pending datagram without waiting and keeps its first bytes.
    virtual ReceiveResult ReceiveHead(DatagramHead& head) = 0;
    // Takes the next pending datagram whole without waiting: up to capacity bytes into bytes
    // (a longer one is cut there), its whole length into head.length, its sender into head.
    virtual ReceiveResult Receive(uint8_t* bytes, size_t capacity, DatagramHead& head) = 0;
};

// Makes the socket library ready for the calls below. Windows needs it before the first socket
// (WSAStartup, counted: every call is one more start); elsewhere it has nothing to do.
SysResult StartSocketLibrary();
// An IPv4 UDP socket.
SysValue<std::unique_ptr<UdpSocket>> OpenUdpSocket();
