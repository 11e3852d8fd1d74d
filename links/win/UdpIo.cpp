#include "links/UdpIo.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <vector>

#include "links/win/Ipv4Address.h"
#include "links/win/WaitOrWake.h"
#include "links/win/WinError.h"

namespace {

SOCKET SocketOf(SocketHandle handle) { return static_cast<SOCKET>(handle); }

// Windows cannot tell a datagram's whole length without receiving all of it: the receive
// takes room for the largest one there can be.
constexpr size_t kLargestDatagram = 65536;

// An event that follows whether the socket has a datagram, for as long as it lives.
class ReadableEvent {
public:
    explicit ReadableEvent(SOCKET socket) : socket_(socket), event_(WSACreateEvent()) {}
    ~ReadableEvent() {
        if (event_ == WSA_INVALID_EVENT) return;
        // Also leaves the socket to plain calls again; it stays non-blocking.
        static_cast<void>(WSAEventSelect(socket_, nullptr, 0));
        static_cast<void>(WSACloseEvent(event_));
    }
    ReadableEvent(const ReadableEvent&) = delete;
    ReadableEvent& operator=(const ReadableEvent&) = delete;

    // A datagram pending already signals the event at once.
    SysResult Watch() {
        if (event_ == WSA_INVALID_EVENT) return LastSocketError("WSACreateEvent");
        if (WSAEventSelect(socket_, event_, FD_READ) != 0) return LastSocketError("WSAEventSelect");
        return {};
    }
    HANDLE Event() const { return event_; }

private:
    const SOCKET socket_;
    const WSAEVENT event_;
};

}  // namespace

void SocketTraits::Close(SocketHandle socket) { static_cast<void>(closesocket(SocketOf(socket))); }

SysResult StartSocketLibrary() {
    WSADATA data{};
    const int started = WSAStartup(MAKEWORD(2, 2), &data);
    return started == 0 ? SysResult{} : WinFailure("WSAStartup", static_cast<uint32_t>(started));
}

SysValue<UniqueSocket> OpenUdpSocket() {
    const SOCKET socket =
        WSASocketW(AF_INET, SOCK_DGRAM, IPPROTO_UDP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET) return LastSocketError("socket");
    return UniqueSocket(static_cast<SocketHandle>(socket));
}

// Without SO_EXCLUSIVEADDRUSE a later socket that asks for address reuse could take the port
// over; with it, a second instance fails here as on Linux.
SysResult BindAnyAddress(SocketHandle socket, uint16_t port) {
    const BOOL exclusive = TRUE;
    if (setsockopt(SocketOf(socket), SOL_SOCKET, SO_EXCLUSIVEADDRUSE,
                   reinterpret_cast<const char*>(&exclusive), sizeof exclusive) != 0) {
        return LastSocketError("setsockopt");
    }
    const sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), port);
    if (bind(SocketOf(socket), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0)
        return LastSocketError("bind");
    return {};
}

SysResult SendDatagram(SocketHandle socket, const uint8_t* bytes, size_t n, uint32_t address,
                       uint16_t port) {
    const sockaddr_in addr = Ipv4Address(address, port);
    const int sent =
        sendto(SocketOf(socket), reinterpret_cast<const char*>(bytes), static_cast<int>(n), 0,
               reinterpret_cast<const sockaddr*>(&addr), sizeof addr);
    if (sent == SOCKET_ERROR) return LastSocketError("sendto");
    // A datagram goes out whole or not at all; a shorter count means it was cut.
    return sent == static_cast<int>(n) ? SysResult{} : SysResult::Failed("sendto", EMSGSIZE);
}

// A datagram queued before the watch began need not signal the new event (Wine's does not), so
// the queue is looked at once the watch is on: anything later signals it.
SysResult WaitForDatagram(SocketHandle socket, const WakeUp& wakeUp) {
    ReadableEvent readable(SocketOf(socket));
    if (const SysResult watched = readable.Watch(); !watched.Ok()) return watched;
    fd_set queued;
    FD_ZERO(&queued);
    FD_SET(SocketOf(socket), &queued);
    timeval now{0, 0};
    const int ready = select(0, &queued, nullptr, nullptr, &now);
    if (ready == SOCKET_ERROR) return LastSocketError("select");
    if (ready > 0) return {};
    WaitEnd end = WaitEnd::Idle;
    return WaitOrWake(readable.Event(), wakeUp, std::chrono::milliseconds(-1), end);
}

ReceiveResult ReceiveDatagramHead(SocketHandle socket, DatagramHead& head) {
    u_long nonBlocking = 1;
    if (ioctlsocket(SocketOf(socket), FIONBIO, &nonBlocking) != 0) return ReceiveResult::Failed;
    std::vector<char> datagram(kLargestDatagram);
    sockaddr_in from{};
    int fromLength = sizeof from;
    const int length =
        recvfrom(SocketOf(socket), datagram.data(), static_cast<int>(datagram.size()), 0,
                 reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (length == SOCKET_ERROR) {
        // WSAECONNRESET is an earlier datagram's "port unreachable", not this socket failing.
        const int error = WSAGetLastError();
        const bool transient =
            error == WSAEWOULDBLOCK || error == WSAEINTR || error == WSAECONNRESET;
        return transient ? ReceiveResult::NothingPending : ReceiveResult::Failed;
    }
    head.length = static_cast<size_t>(length);
    head.source = from.sin_addr.s_addr;
    std::copy_n(datagram.begin(), std::min(head.length, DatagramHead::kKept), head.bytes.begin());
    return ReceiveResult::Received;
}
