// The UDP socket of Linux: a descriptor; the receive learns a datagram's whole length from
// MSG_TRUNC without taking more than its head, and the system's drop count from SO_RXQ_OVFL.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include "links/Ipv4Address.h"
#include "links/UdpSocket.h"
#include "links/linux/SysCalls.h"
#include "links/linux/UniqueFd.h"
#include "links/linux/WaitOrWake.h"

namespace {

class LinuxUdpSocket final : public UdpSocket {
public:
    explicit LinuxUdpSocket(UniqueFd fd) : fd_(std::move(fd)) {}

    SysResult BindAnyAddress(uint16_t port) override {
        // Only the line monitor reads the drop count: a kernel without it leaves the count at 0
        // and the socket is as good as before.
        const int on = 1;
        static_cast<void>(::setsockopt(fd_.Get(), SOL_SOCKET, SO_RXQ_OVFL, &on, sizeof on));
        const sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), port);
        return Checked(::bind(fd_.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr),
                       "bind");
    }

    SysResult Send(const uint8_t* bytes, size_t n, uint32_t address, uint16_t port) override {
        const sockaddr_in addr = Ipv4Address(address, port);
        const ssize_t sent = RetryOnInterrupt([&] {
            return ::sendto(fd_.Get(), bytes, n, MSG_NOSIGNAL,
                            reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        });
        if (sent < 0) return LastError("sendto");
        // A datagram goes out whole or not at all; a shorter count means it was cut.
        return sent == static_cast<ssize_t>(n) ? SysResult{}
                                               : SysResult::Failed("sendto", EMSGSIZE);
    }

    SysResult WaitForDatagram(const WakeUp& wakeUp, WaitEnd& end) override {
        const SysResult waited = WaitOrWake(fd_.Get(), wakeUp, std::chrono::milliseconds(-1), end);
        if (end == WaitEnd::Hangup) end = WaitEnd::Input;  // an error pending: the receive says
        return waited;
    }

    ReceiveResult ReceiveHead(DatagramHead& head) override {
        sockaddr_in from{};
        iovec kept{head.bytes.data(), head.bytes.size()};
        alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(uint32_t))> control{};
        msghdr message{};
        message.msg_name = &from;
        message.msg_namelen = sizeof from;
        message.msg_iov = &kept;
        message.msg_iovlen = 1;
        message.msg_control = control.data();
        message.msg_controllen = control.size();
        // MSG_TRUNC: the result is the datagram's whole length, however little of it is kept.
        const ssize_t length = ::recvmsg(fd_.Get(), &message, MSG_DONTWAIT | MSG_TRUNC);
        if (length < 0) {
            const bool transient = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR;
            return transient ? ReceiveResult::NothingPending : ReceiveResult::Failed;
        }
        head.length = static_cast<size_t>(length);
        head.source = from.sin_addr.s_addr;
        head.sourcePort = ntohs(from.sin_port);
        head.droppedBySystem = DropCount(message);
        return ReceiveResult::Received;
    }

    ReceiveResult Receive(uint8_t* bytes, size_t capacity, DatagramHead& head) override {
        sockaddr_in from{};
        socklen_t fromLength = sizeof from;
        const ssize_t length = ::recvfrom(fd_.Get(), bytes, capacity, MSG_DONTWAIT | MSG_TRUNC,
                                          reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length < 0) {
            const bool transient =
                errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNREFUSED;
            return transient ? ReceiveResult::NothingPending : ReceiveResult::Failed;
        }
        head.length = static_cast<size_t>(length);
        head.source = from.sin_addr.s_addr;
        head.sourcePort = ntohs(from.sin_port);
        return ReceiveResult::Received;
    }

private:
    // The system adds the count only once it is above 0.
    static uint32_t DropCount(msghdr& message) {
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c)) {
            if (c->cmsg_level != SOL_SOCKET || c->cmsg_type != SO_RXQ_OVFL) continue;
            uint32_t count = 0;
            std::memcpy(&count, CMSG_DATA(c), sizeof count);
            return count;
        }
        return 0;
    }

    UniqueFd fd_;
};

}  // namespace

// The sockets are part of the system: nothing to start.
SysResult StartSocketLibrary() { return {}; }

SysValue<std::unique_ptr<UdpSocket>> OpenUdpSocket() {
    UniqueFd fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) return LastError("socket");
    return std::unique_ptr<UdpSocket>(std::make_unique<LinuxUdpSocket>(std::move(fd)));
}
