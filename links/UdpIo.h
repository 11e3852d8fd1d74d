#pragma once
// The socket operations the network link needs, over the platform's sockets (links/posix/,
// links/win/).
#include <array>
#include <cstddef>
#include <cstdint>

#include "links/SysResult.h"
#include "links/UniqueHandle.h"
#include "links/WakeUp.h"

using SocketHandle = intptr_t;
inline constexpr SocketHandle kNoSocket = -1;

struct SocketTraits {
    using Handle = SocketHandle;
    static constexpr SocketHandle kNone = kNoSocket;
    static void Close(SocketHandle socket);
};

using UniqueSocket = UniqueHandle<SocketTraits>;

// Makes the socket library ready for the calls below. Windows needs it before the first socket
// (WSAStartup, counted: every call is one more start); elsewhere it has nothing to do.
SysResult StartSocketLibrary();
// An IPv4 UDP socket.
SysValue<UniqueSocket> OpenUdpSocket();
// Binds to every local IPv4 address at the port (host byte order).
SysResult BindAnyAddress(SocketHandle socket, uint16_t port);
// One datagram to address (network byte order) at port (host byte order); fails unless the
// whole datagram went out.
SysResult SendDatagram(SocketHandle socket, const uint8_t* bytes, size_t n, uint32_t address,
                       uint16_t port);

// Blocks until a datagram may be pending on the socket or the wake-up is signalled; the
// caller then looks which. Fails only when the wait itself failed.
SysResult WaitForDatagram(SocketHandle socket, const WakeUp& wakeUp);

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
