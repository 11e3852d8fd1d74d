// The TCP socket of Linux: a non-blocking descriptor; the connect waits on poll with the
// wake-up beside it.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include "links/Ipv4Address.h"
#include "links/TcpSocket.h"
#include "links/linux/SysCalls.h"
#include "links/linux/UniqueFd.h"
#include "links/linux/WaitOrWake.h"

namespace {

// Runs one IPv4 stream on a non-blocking descriptor. Connect starts the attempt, waits for its
// outcome or the wake-up, and sets TCP_NODELAY before it succeeds. After that WaitInput and
// Receive work as a pair: the first waits without a limit, the second tells data, nothing yet and
// a closed connection apart.
class LinuxTcpSocket final : public TcpSocket {
public:
    explicit LinuxTcpSocket(UniqueFd fd) : fd_(std::move(fd)) {}

    SysResult Connect(uint32_t address, uint16_t port, const WakeUp& wake,
                      std::chrono::milliseconds bound) override {
        const sockaddr_in addr = Ipv4Address(address, port);
        if (::connect(fd_.Get(), reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0) {
            return NoDelay();
        }
        if (errno != EINPROGRESS) return LastError("connect");
        pollfd fds[2] = {{fd_.Get(), POLLOUT, 0}, {static_cast<int>(wake.Handle()), POLLIN, 0}};
        const int ready =
            RetryOnInterrupt([&] { return ::poll(fds, 2, static_cast<int>(bound.count())); });
        if (ready < 0) return LastError("poll");
        // Tested before the timeout and the outcome, so a wake-up wins even when the connect
        // finished in the same poll. ViscaTcpLink looks for this EINTR to recognise a stop.
        if (fds[1].revents != 0) return SysResult::Failed("connect", EINTR);
        if (ready == 0) return SysResult::Failed("connect", ETIMEDOUT);
        int error = 0;
        socklen_t length = sizeof error;
        // poll also returns when the connect has failed; SO_ERROR tells the outcome, for example
        // ECONNREFUSED, or 0 when connected.
        if (::getsockopt(fd_.Get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0)
            return LastError("getsockopt");
        if (error != 0) return SysResult::Failed("connect", error);
        return NoDelay();
    }

    SysResult Send(const uint8_t* bytes, size_t n) override {
        size_t done = 0;
        // send may take only part: 6 of 10 bytes leaves done at 6 and 4 to go. A full send buffer
        // comes back as an EAGAIN failure instead of blocking.
        while (done < n) {
            const ssize_t sent = RetryOnInterrupt(
                [&] { return ::send(fd_.Get(), bytes + done, n - done, MSG_NOSIGNAL); });
            if (sent < 0) return LastError("send");
            done += static_cast<size_t>(sent);
        }
        return {};
    }

    SysResult WaitInput(const WakeUp& wake, WaitEnd& end) override {
        const SysResult waited = WaitOrWake(fd_.Get(), wake, std::chrono::milliseconds(-1), end);
        if (end == WaitEnd::Hangup) end = WaitEnd::Input;  // the receive tells what happened
        return waited;
    }

    SysResult Receive(uint8_t* bytes, size_t capacity, size_t& got) override {
        got = 0;
        const ssize_t n =
            RetryOnInterrupt([&] { return ::recv(fd_.Get(), bytes, capacity, MSG_DONTWAIT); });
        // Nothing to read is success with got at 0, so the caller just waits again.
        if (n < 0) return errno == EAGAIN || errno == EWOULDBLOCK ? SysResult{} : LastError("recv");
        // The peer has closed its side; returned as an error, this ends the reader's loop, which a
        // got of 0 would not.
        if (n == 0) return SysResult::Failed("recv", ECONNRESET);
        got = static_cast<size_t>(n);
        return {};
    }

private:
    // A stop must not wait for the previous command's segment to be acknowledged.
    SysResult NoDelay() {
        const int on = 1;
        return Checked(::setsockopt(fd_.Get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on),
                       "setsockopt");
    }

    UniqueFd fd_;
};

}  // namespace

SysValue<std::unique_ptr<TcpSocket>> OpenTcpSocket() {
    // SOCK_NONBLOCK lets connect return EINPROGRESS, so that its wait can be bounded and woken.
    UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!fd.Valid()) return LastError("socket");
    return std::unique_ptr<TcpSocket>(std::make_unique<LinuxTcpSocket>(std::move(fd)));
}
