#include "links/UdpIo.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>

#include "links/posix/Ipv4Address.h"

namespace {

int Fd(intptr_t handle) { return static_cast<int>(handle); }

// The descriptor is released even when close reports an error, so there is nothing to retry.
void CloseFd(intptr_t handle) { static_cast<void>(::close(Fd(handle))); }

}  // namespace

SocketHandle OpenUdpSocket() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    return fd < 0 ? kNoSocket : fd;
}

bool BindAnyAddress(SocketHandle socket, uint16_t port) {
    const sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), port);
    return ::bind(Fd(socket), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
}

bool SendDatagram(SocketHandle socket, const uint8_t* bytes, size_t n, uint32_t address,
                  uint16_t port) {
    if (socket == kNoSocket) return false;
    const sockaddr_in addr = Ipv4Address(address, port);
    ssize_t sent;
    do {
        sent = ::sendto(Fd(socket), bytes, n, MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    } while (sent < 0 && errno == EINTR);
    return sent == static_cast<ssize_t>(n);
}

void CloseSocket(SocketHandle socket) { CloseFd(socket); }

// A pipe: closing its write end makes the read end report a hang-up to every poll.
WakeUp::WakeUp() {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return;
    waitEnd_ = fds[0];
    signalEnd_ = fds[1];
}

WakeUp::~WakeUp() {
    Signal();
    if (waitEnd_ != kNoSocket) CloseFd(waitEnd_);
}

void WakeUp::Signal() {
    if (signalEnd_ == kNoSocket) return;
    CloseFd(signalEnd_);
    signalEnd_ = kNoSocket;
}

bool WaitForDatagram(SocketHandle socket, const WakeUp& wakeUp) {
    pollfd fds[2] = {{Fd(socket), POLLIN, 0}, {Fd(wakeUp.WaitEnd()), POLLIN, 0}};
    if (::poll(fds, 2, -1) >= 0) return true;
    return errno == EINTR;
}

ReceiveResult ReceiveDatagramHead(SocketHandle socket, DatagramHead& head) {
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    // MSG_TRUNC: the result is the datagram's whole length, however little of it is kept.
    const ssize_t length =
        ::recvfrom(Fd(socket), head.bytes.data(), head.bytes.size(), MSG_DONTWAIT | MSG_TRUNC,
                   reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (length < 0) {
        const bool transient = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
        return transient ? ReceiveResult::NothingPending : ReceiveResult::Failed;
    }
    head.length = static_cast<size_t>(length);
    head.source = from.sin_addr.s_addr;
    return ReceiveResult::Received;
}
