/*
 * Provides loopback UDP sockets that send, receive with kernel time stamps, and drain what is
 * queued. Failures during set-up end the benchmark with status 2, while sending and receiving
 * report theirs through the return value. StampArrivals has to be called before the datagrams of
 * interest arrive, or their stampNs stays 0.
 */
#include "common/Udp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "links/Ipv4Address.h"

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}
}  // namespace

// last is or-ed into the lowest byte, so it must stay within 0..255: 11 gives 0x7F00000B, which is
// 127.0.0.11.
uint32_t LoopbackAddress(int last) { return htonl(0x7F000000u | static_cast<uint32_t>(last)); }

uint16_t FreeUdpPort() {
    // Port 0 lets the kernel choose; the probe closes on return, so the caller can bind the port
    // itself.
    LoopbackSocket probe(1);
    return probe.Port();
}

int64_t WallNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

LoopbackSocket::LoopbackSocket(int last, uint16_t port)
    : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    if (fd_ < 0) Fail("socket");
    sockaddr_in addr = Ipv4Address(LoopbackAddress(last), port);
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) < 0) Fail("bind");
    socklen_t length = sizeof addr;
    // Reads the bound address back, since with port 0 only the kernel knows which port was taken.
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &length) < 0) Fail("getsockname");
    port_ = ntohs(addr.sin_port);
}

LoopbackSocket::~LoopbackSocket() { ::close(fd_); }

void LoopbackSocket::StampArrivals() {
    const int on = 1;
    if (::setsockopt(fd_, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on) < 0) Fail("SO_TIMESTAMPNS");
}

void LoopbackSocket::SetReceiveBuffer(int bytes) {
    // Root may go past the system's limit; anyone else gets what the limit allows.
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &bytes, sizeof bytes) == 0) return;
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) < 0) Fail("SO_RCVBUF");
}

// True only when the whole datagram was accepted; errors are left to the caller.
bool LoopbackSocket::SendTo(const uint8_t* bytes, size_t n, uint32_t address, uint16_t port) {
    const sockaddr_in to = Ipv4Address(address, port);
    return ::sendto(fd_, bytes, n, 0, reinterpret_cast<const sockaddr*>(&to), sizeof to) ==
           static_cast<ssize_t>(n);
}

std::optional<Arrival> LoopbackSocket::Receive(int timeoutMs) {
    pollfd readable{fd_, POLLIN, 0};
    if (::poll(&readable, 1, timeoutMs) != 1) return std::nullopt;
    Arrival arrival;
    // Larger than any UDP payload over IPv4 (65507 bytes), so no datagram is cut; it is shrunk to
    // the real length after the read.
    arrival.bytes.resize(65536);
    iovec data{arrival.bytes.data(), arrival.bytes.size()};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t length = ::recvmsg(fd_, &message, 0);
    if (length < 0) return std::nullopt;
    arrival.bytes.resize(static_cast<size_t>(length));
    for (cmsghdr* part = CMSG_FIRSTHDR(&message); part; part = CMSG_NXTHDR(&message, part)) {
        if (part->cmsg_level == SOL_SOCKET && part->cmsg_type == SCM_TIMESTAMPNS) {
            timespec stamp{};
            std::memcpy(&stamp, CMSG_DATA(part), sizeof stamp);
            arrival.stampNs = static_cast<int64_t>(stamp.tv_sec) * 1000000000 + stamp.tv_nsec;
        }
    }
    return arrival;
}

// datagrams is added to, not reset, so a caller can total several drains; after -1 it still
// includes those read before the error.
long LoopbackSocket::DrainPending(long& datagrams) {
    long bytes = 0;
    uint8_t buffer[65536];
    for (;;) {
        const ssize_t length = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        // An empty queue is the normal end of the loop. A datagram of length 0 does not end it: it
        // is counted and adds no bytes.
        if (length < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? bytes : -1;
        bytes += length;
        ++datagrams;
    }
}
