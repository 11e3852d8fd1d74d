// The UDP socket of Windows (Winsock 2). The socket keeps one event that follows whether it has
// a datagram, and one buffer for a whole datagram, since Windows cannot tell a datagram's length
// without receiving all of it.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <vector>

#include "links/Ipv4Address.h"
#include "links/UdpSocket.h"
#include "links/win/WaitOrWake.h"
#include "links/win/WinError.h"

namespace {

// Room for the largest datagram there can be.
constexpr size_t kLargestDatagram = 65536;

class WinUdpSocket final : public UdpSocket {
public:
    explicit WinUdpSocket(SOCKET socket) : socket_(socket) {}
    ~WinUdpSocket() override {
        if (readable_ != WSA_INVALID_EVENT) static_cast<void>(WSACloseEvent(readable_));
        static_cast<void>(closesocket(socket_));
    }
    WinUdpSocket(const WinUdpSocket&) = delete;
    WinUdpSocket& operator=(const WinUdpSocket&) = delete;

    // Without SO_EXCLUSIVEADDRUSE a later socket that asks for address reuse could take the
    // port over; with it, a second instance fails here as on Linux.
    SysResult BindAnyAddress(uint16_t port) override {
        const BOOL exclusive = TRUE;
        if (setsockopt(socket_, SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                       reinterpret_cast<const char*>(&exclusive), sizeof exclusive) != 0) {
            return LastSocketError("setsockopt");
        }
        const sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), port);
        if (bind(socket_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
            return LastSocketError("bind");
        return {};
    }

    SysResult Send(const uint8_t* bytes, size_t n, uint32_t address, uint16_t port) override {
        const sockaddr_in addr = Ipv4Address(address, port);
        const int sent = sendto(socket_, reinterpret_cast<const char*>(bytes), static_cast<int>(n),
                                0, reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
        if (sent == SOCKET_ERROR) return LastSocketError("sendto");
        // A datagram goes out whole or not at all; a shorter count means it was cut.
        return sent == static_cast<int>(n) ? SysResult{} : SysResult::Failed("sendto", EMSGSIZE);
    }

    // The event is cleared before the queue is looked at: a datagram already queued is seen
    // there (a new watch need not signal for it, Wine's does not), and one that comes later
    // signals the event again, since every receive lets the socket signal once more.
    SysResult WaitForDatagram(const WakeUp& wakeUp, WaitEnd& end) override {
        if (const SysResult watched = Watch(); !watched.Ok()) return watched;
        if (!WSAResetEvent(readable_)) return LastSocketError("WSAResetEvent");
        fd_set queued;
        FD_ZERO(&queued);
        FD_SET(socket_, &queued);
        timeval now{0, 0};
        const int ready = select(0, &queued, nullptr, nullptr, &now);
        if (ready == SOCKET_ERROR) return LastSocketError("select");
        if (ready > 0) {
            end = WaitEnd::Input;
            return {};
        }
        return WaitOrWake(readable_, wakeUp, std::chrono::milliseconds(-1), end);
    }

    // The watch has made the socket non-blocking.
    ReceiveResult ReceiveHead(DatagramHead& head) override {
        if (readable_ == WSA_INVALID_EVENT) return ReceiveResult::Failed;
        datagram_.resize(kLargestDatagram);
        sockaddr_in from{};
        int fromLength = sizeof from;
        const int length = recvfrom(socket_, datagram_.data(), static_cast<int>(datagram_.size()),
                                    0, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (length == SOCKET_ERROR) {
            // WSAECONNRESET is an earlier datagram's "port unreachable", not this socket failing.
            const int error = WSAGetLastError();
            const bool transient =
                error == WSAEWOULDBLOCK || error == WSAEINTR || error == WSAECONNRESET;
            return transient ? ReceiveResult::NothingPending : ReceiveResult::Failed;
        }
        head.length = static_cast<size_t>(length);
        head.source = from.sin_addr.s_addr;
        head.sourcePort = ntohs(from.sin_port);
        std::copy_n(datagram_.begin(), std::min(head.length, DatagramHead::kKept),
                    head.bytes.begin());
        return ReceiveResult::Received;
    }

    ReceiveResult Receive(uint8_t* bytes, size_t capacity, DatagramHead& head) override {
        const ReceiveResult received = ReceiveHead(head);
        if (received == ReceiveResult::Received) {
            std::copy_n(datagram_.begin(), std::min(head.length, capacity), bytes);
        }
        return received;
    }

private:
    // Made at the first wait: only the listening socket waits.
    SysResult Watch() {
        if (readable_ != WSA_INVALID_EVENT) return {};
        const WSAEVENT event = WSACreateEvent();
        if (event == WSA_INVALID_EVENT) return LastSocketError("WSACreateEvent");
        if (WSAEventSelect(socket_, event, FD_READ) != 0) {
            const SysResult failed = LastSocketError("WSAEventSelect");
            static_cast<void>(WSACloseEvent(event));
            return failed;
        }
        readable_ = event;
        return {};
    }

    const SOCKET socket_;
    WSAEVENT readable_ = WSA_INVALID_EVENT;
    std::vector<char> datagram_;  // sized at the first receive, kept from then on
};

}  // namespace

SysResult StartSocketLibrary() {
    WSADATA data{};
    const int started = WSAStartup(MAKEWORD(2, 2), &data);
    return started == 0 ? SysResult{} : WinFailure("WSAStartup", static_cast<uint32_t>(started));
}

SysValue<std::unique_ptr<UdpSocket>> OpenUdpSocket() {
    const SOCKET socket =
        WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET) return LastSocketError("socket");
    return std::unique_ptr<UdpSocket>(std::make_unique<WinUdpSocket>(socket));
}
