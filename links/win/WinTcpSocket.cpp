// The TCP socket of Windows (Winsock 2): one event follows connect, input and close
// (WSAEventSelect, which also makes the socket non-blocking), waited on beside the wake-up.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "links/Ipv4Address.h"
#include "links/TcpSocket.h"
#include "links/win/WaitOrWake.h"
#include "links/win/WinError.h"

namespace {

class WinTcpSocket final : public TcpSocket {
public:
    WinTcpSocket(SOCKET socket, WSAEVENT event) : socket_(socket), event_(event) {}
    ~WinTcpSocket() override {
        static_cast<void>(WSACloseEvent(event_));
        static_cast<void>(closesocket(socket_));
    }
    WinTcpSocket(const WinTcpSocket&) = delete;
    WinTcpSocket& operator=(const WinTcpSocket&) = delete;

    SysResult Connect(uint32_t address, uint16_t port, const WakeUp& wake,
                      std::chrono::milliseconds bound) override {
        const sockaddr_in addr = Ipv4Address(address, port);
        if (connect(socket_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0)
            return NoDelay();
        if (WSAGetLastError() != WSAEWOULDBLOCK) return LastSocketError("connect");
        WaitEnd end = WaitEnd::Idle;
        if (const SysResult waited = WaitOrWake(event_, wake, bound, end); !waited.Ok())
            return waited;
        if (end == WaitEnd::Woken) return SysResult::Failed("connect", EINTR);
        if (end == WaitEnd::Idle) return SysResult::Failed("connect", ETIMEDOUT);
        WSANETWORKEVENTS events{};
        if (WSAEnumNetworkEvents(socket_, event_, &events) != 0)
            return LastSocketError("WSAEnumNetworkEvents");
        if (!(events.lNetworkEvents & FD_CONNECT)) return SysResult::Failed("connect", ETIMEDOUT);
        const int error = events.iErrorCode[FD_CONNECT_BIT];
        if (error != 0) return WinFailure("connect", static_cast<uint32_t>(error));
        return NoDelay();
    }

    SysResult Send(const uint8_t* bytes, size_t n) override {
        size_t done = 0;
        while (done < n) {
            const int sent = send(socket_, reinterpret_cast<const char*>(bytes + done),
                                  static_cast<int>(n - done), 0);
            if (sent != SOCKET_ERROR) {
                done += static_cast<size_t>(sent);
                continue;
            }
            if (WSAGetLastError() != WSAEWOULDBLOCK) return LastSocketError("send");
            // The send buffer is full: wait until it takes more.
            fd_set writable;
            FD_ZERO(&writable);
            FD_SET(socket_, &writable);
            if (select(0, nullptr, &writable, nullptr, nullptr) == SOCKET_ERROR)
                return LastSocketError("select");
        }
        return {};
    }

    // As with the UDP socket: the event is cleared before the queue is looked at.
    SysResult WaitInput(const WakeUp& wake, WaitEnd& end) override {
        if (!WSAResetEvent(event_)) return LastSocketError("WSAResetEvent");
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(socket_, &readable);
        timeval now{0, 0};
        const int ready = select(0, &readable, nullptr, nullptr, &now);
        if (ready == SOCKET_ERROR) return LastSocketError("select");
        if (ready > 0) {
            end = WaitEnd::Input;
            return {};
        }
        const SysResult waited = WaitOrWake(event_, wake, std::chrono::milliseconds(-1), end);
        if (end == WaitEnd::Hangup) end = WaitEnd::Input;
        return waited;
    }

    SysResult Receive(uint8_t* bytes, size_t capacity, size_t& got) override {
        got = 0;
        const int n = recv(socket_, reinterpret_cast<char*>(bytes), static_cast<int>(capacity), 0);
        if (n == SOCKET_ERROR) {
            return WSAGetLastError() == WSAEWOULDBLOCK ? SysResult{} : LastSocketError("recv");
        }
        if (n == 0) return SysResult::Failed("recv", ECONNRESET);
        got = static_cast<size_t>(n);
        return {};
    }

private:
    SysResult NoDelay() {
        const BOOL on = TRUE;
        if (setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on),
                       sizeof on) != 0)
            return LastSocketError("setsockopt");
        return {};
    }

    const SOCKET socket_;
    const WSAEVENT event_;
};

}  // namespace

SysValue<std::unique_ptr<TcpSocket>> OpenTcpSocket() {
    const SOCKET socket =
        WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
    if (socket == INVALID_SOCKET) return LastSocketError("socket");
    const WSAEVENT event = WSACreateEvent();
    if (event == WSA_INVALID_EVENT) {
        const SysResult failed = LastSocketError("WSACreateEvent");
        static_cast<void>(closesocket(socket));
        return failed;
    }
    if (WSAEventSelect(socket, event, FD_CONNECT | FD_READ | FD_CLOSE) != 0) {
        const SysResult failed = LastSocketError("WSAEventSelect");
        static_cast<void>(WSACloseEvent(event));
        static_cast<void>(closesocket(socket));
        return failed;
    }
    return std::unique_ptr<TcpSocket>(std::make_unique<WinTcpSocket>(socket, event));
}
