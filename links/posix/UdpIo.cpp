/*
 * Sends and receives IPv4 datagrams over UDP and lets a reader sleep until one arrives or its
 * wake-up is signalled. No state is kept between calls: the socket is passed in each time. The
 * wait has no time limit while the receive does not block, so a receive after a wait may still
 * find nothing.
 */
#include "links/UdpIo.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "links/posix/Ipv4Address.h"
#include "links/posix/SysCalls.h"
#include "links/posix/UniqueFd.h"
#include "links/posix/WaitOrWake.h"

namespace {
int Fd(intptr_t handle) { return static_cast<int>(handle); }
}  // namespace

void SocketTraits::Close(SocketHandle socket) { FdTraits::Close(Fd(socket)); }

// The sockets are part of the system: nothing to start.
SysResult StartSocketLibrary() { return {}; }

SysValue<UniqueSocket> OpenUdpSocket() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return LastError("socket");
    return UniqueSocket(fd);
}

SysResult BindAnyAddress(SocketHandle socket, uint16_t port) {
    const sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), port);
    return Checked(::bind(Fd(socket), reinterpret_cast<const sockaddr*>(&addr), sizeof addr),
                   "bind");
}

SysResult SendDatagram(SocketHandle socket, const uint8_t* bytes, size_t n, uint32_t address,
                       uint16_t port) {
    const sockaddr_in addr = Ipv4Address(address, port);
    const ssize_t sent = RetryOnInterrupt([&] {
        return ::sendto(Fd(socket), bytes, n, MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    });
    if (sent < 0) return LastError("sendto");
    // A datagram goes out whole or not at all; a shorter count means it was cut.
    return sent == static_cast<ssize_t>(n) ? SysResult{} : SysResult::Failed("sendto", EMSGSIZE);
}

SysResult WaitForDatagram(SocketHandle socket, const WakeUp& wakeUp) {
    WaitEnd end = WaitEnd::Idle;
    // The outcome in end is dropped: success can mean input, a wake-up, a hang-up or an
    // interrupting signal, so the caller has to find out which.
    return WaitOrWake(Fd(socket), wakeUp, std::chrono::milliseconds(-1), end);
}

ReceiveResult ReceiveDatagramHead(SocketHandle socket, DatagramHead& head) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    // MSG_TRUNC: the result is the datagram's whole length, however little of it is kept.
    const ssize_t length =
        ::recvfrom(Fd(socket), head.bytes.data(), head.bytes.size(), MSG_DONTWAIT | MSG_TRUNC,
                   reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (length < 0) {
        // EINTR is not retried but counts as nothing pending; a queued datagram stays for the next
        // call.
        const bool transient = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        return transient ? ReceiveResult::NothingPending : ReceiveResult::Failed;
    }
    // Can exceed head.bytes.size(): if that were 16, a 40-byte datagram would give 40 here with 16
    // bytes stored.
    head.length = static_cast<size_t>(length);
    // Stays in network byte order, the form SendDatagram takes for its address.
    head.source = from.sin_addr.s_addr;
    return ReceiveResult::Received;
}
