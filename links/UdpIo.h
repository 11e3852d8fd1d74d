#pragma once
// The socket operations the network link needs, over the platform's sockets (links/posix/).
#include <array>
#include <cstddef>
#include <cstdint>

using SocketHandle = intptr_t;
inline constexpr SocketHandle kNoSocket = -1;

// An IPv4 UDP socket, or kNoSocket when the platform refuses one.
SocketHandle OpenUdpSocket();
// Binds to every local IPv4 address at the port (host byte order).
bool BindAnyAddress(SocketHandle socket, uint16_t port);
// One datagram to address (network byte order) at port (host byte order); true only when
// the whole datagram went out.
bool SendDatagram(SocketHandle socket, const uint8_t* bytes, size_t n, uint32_t address,
                  uint16_t port);
void CloseSocket(SocketHandle socket);

// Ends a receiver's wait from another thread. Once signalled it stays signalled.
class WakeUp {
public:
    WakeUp();
    ~WakeUp();
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    bool Valid() const { return waitEnd_ != kNoSocket; }
    void Signal();
    intptr_t WaitEnd() const { return waitEnd_; }

private:
    intptr_t waitEnd_ = kNoSocket;
    intptr_t signalEnd_ = kNoSocket;
};

// Blocks until a datagram may be pending on the socket or the wake-up is signalled; the
// caller then looks which. False when the wait itself failed.
bool WaitForDatagram(SocketHandle socket, const WakeUp& wakeUp);

// The head of one received datagram.
struct DatagramHead {
    static constexpr size_t kKept = 7;
    size_t length = 0;    // of the whole datagram, also beyond the bytes kept
    uint32_t source = 0;  // IPv4 sender, network byte order
    std::array<uint8_t, kKept> bytes{};
};

enum class ReceiveResult { Received, NothingPending, Failed };

// Takes the next pending datagram without waiting and keeps its first bytes.
ReceiveResult ReceiveDatagramHead(SocketHandle socket, DatagramHead& head);
