/*
 * Serves one ViscaCamera over UDP, TCP and a pseudo-terminal from a single poll loop. Run opens
 * what the options ask for and repeats Wait until status_ is set. Wait sends the replies that are
 * due, then reads each ready descriptor; the bytes go through ReadDatagram or ReadStream to the
 * camera, and Handle prints the line and sends the replies or queues them. The transports share
 * the camera, so a drive started on one shows in the answers on another.
 */
#include "ViscaSimulator.h"

#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <deque>
#include <optional>
#include <vector>

#include "Options.h"
#include "Ports.h"
#include "SignalPipe.h"
#include "links/linux/SysCalls.h"

namespace {

using Clock = std::chrono::steady_clock;

void Print(const std::string& line) { std::printf("%s\n", line.c_str()); }
void Warn(const std::string& line) { std::fprintf(stderr, "dravent-camsim: %s\n", line.c_str()); }

// Where replies go: a datagram back to its sender, or bytes on a stream.
struct Destination {
    // Only the number; the descriptor belongs to the port or stream it came from.
    int fd = -1;
    std::optional<sockaddr_in> peer;  // datagrams only
};

// A reply waiting for its time, with its own copy of the bytes because the request's result is
// gone by then.
struct Late {
    Clock::time_point due;
    Destination to;
    std::vector<uint8_t> bytes;
};

struct Stream {
    UniqueFd fd;  // for the pty: not owned here (the PtyPort keeps it)
    // The number to poll and read for both kinds of stream; -1 marks a closed one until Wait
    // removes it.
    int raw = -1;
    std::string name;
    // The start of a message whose FF has not arrived yet.
    std::vector<uint8_t> pending;
};

class ViscaSimulator {
public:
    explicit ViscaSimulator(const ViscaOptions& options)
        : options_(options), camera_(SteadyClock(), options.faults) {}

    int Run() {
        if (!Open()) return kExitFailure;
        while (!status_) Wait();
        return *status_;
    }

private:
    bool Open() {
        // Comes first, so the signal pipe is in place before any transport's address is printed.
        auto signals = SignalPipe::Open();
        if (!signals.Ok()) return Fail(signals.Error().Text());
        signals_ = std::move(*signals);
        if (options_.ipPort && !OpenDatagram(*options_.ipPort, "visca-ip", ip_)) return false;
        if (options_.udpPort && !OpenDatagram(*options_.udpPort, "visca-udp", udp_)) return false;
        if (options_.tcpPort && !OpenListener(*options_.tcpPort)) return false;
        if (options_.pty) {
            auto pty = OpenPty();
            if (!pty.Ok()) return Fail(pty.Error().Text());
            pty_ = std::move(*pty);
            Stream stream;
            // Only raw is set. The empty fd is how ReadStream later tells the pty from a TCP
            // connection.
            stream.raw = pty_->master.Get();
            stream.name = "pty";
            streams_.push_back(std::move(stream));
            Print("visca-pty: " + pty_->slavePath);
        }
        return true;
    }

    bool Fail(const std::string& text) {
        Warn(text);
        return false;
    }

    bool OpenDatagram(uint16_t port, const std::string& name, std::optional<UdpPort>& into) {
        auto udp = OpenUdp(options_.bindAddress, port);
        if (!udp.Ok()) return Fail(udp.Error().Text());
        into = std::move(*udp);
        Print(name + ": " + EndpointText(into->bound));
        return true;
    }

    bool OpenListener(uint16_t port) {
        const std::string name = "tcp " + options_.bindAddress + ":" + std::to_string(port);
        auto endpoint = MakeEndpoint(options_.bindAddress, port);
        if (!endpoint) return Fail(name + ": not an IPv4 address");
        listener_ = UniqueFd(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (!listener_.Valid()) return Fail(name + ": " + LastError("socket").Reason());
        const int on = 1;
        // Lets a new run bind the port while connections of the last one are still in TIME_WAIT.
        if (setsockopt(listener_.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0)
            return Fail(name + ": " + LastError("setsockopt").Reason());
        if (bind(listener_.Get(), reinterpret_cast<const sockaddr*>(&*endpoint),
                 sizeof *endpoint) != 0 ||
            listen(listener_.Get(), 4) != 0)
            return Fail(name + ": " + LastError("bind").Reason());
        // Reads the address back from the socket, so a request for port 0 prints the port the
        // system chose.
        socklen_t length = sizeof *endpoint;
        if (getsockname(listener_.Get(), reinterpret_cast<sockaddr*>(&*endpoint), &length) != 0)
            return Fail(name + ": " + LastError("getsockname").Reason());
        Print("visca-tcp: " + EndpointText(*endpoint));
        return true;
    }

    // Without queued replies poll waits for input alone. The rest is rounded up, so 0.4 ms left
    // waits 1 ms and does not spin at 0; an overdue reply gives 0.
    int TimeoutMs() const {
        if (late_.empty()) return -1;
        const auto left = late_.front().due - Clock::now();
        return std::max(
            0, static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
    }

    void Wait() {
        // Built anew each round because streams come and go.
        std::vector<pollfd> fds;
        if (ip_) fds.push_back({ip_->fd.Get(), POLLIN, 0});
        if (udp_) fds.push_back({udp_->fd.Get(), POLLIN, 0});
        if (listener_.Valid()) fds.push_back({listener_.Get(), POLLIN, 0});
        for (const Stream& s : streams_) fds.push_back({s.raw, POLLIN, 0});
        fds.push_back({signals_->ReadFd(), POLLIN, 0});
        // An interrupted poll is no failure: revents are still the zeros set above, so the loop
        // below reads nothing.
        if (poll(fds.data(), fds.size(), TimeoutMs()) < 0 && errno != EINTR) {
            Warn(LastError("poll").Text());
            status_ = kExitFailure;
            return;
        }
        // Also reached when poll times out, which is how a late reply leaves without new input.
        SendDue();
        for (const pollfd& p : fds) {
            // Hang-ups and errors are let through because the read that follows is what notices a
            // closed stream. Once a status is set, the remaining descriptors are skipped.
            if (status_ || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (p.fd == signals_->ReadFd()) {
                OnSignals();
            } else if (ip_ && p.fd == ip_->fd.Get()) {
                ReadDatagram(ip_->fd.Get(), true);
            } else if (udp_ && p.fd == udp_->fd.Get()) {
                ReadDatagram(udp_->fd.Get(), false);
            } else if (p.fd == listener_.Get()) {
                Accept();
            } else {
                ReadStream(p.fd);
            }
        }
        // Closed streams go only after the loop. A connection accepted in this round is not in fds
        // yet and is first polled in the next.
        std::erase_if(streams_, [](const Stream& s) { return s.raw < 0; });
    }

    void OnSignals() {
        for (const char signal : signals_->Take()) {
            // SIGUSR1 reports and carries on; whatever else the pipe delivers ends the run with
            // the success status.
            if (signal == SIGUSR1) {
                Print("state: " + camera_.StateText());
            } else {
                status_ = kExitOk;
            }
        }
    }

    void ReadDatagram(int fd, bool withHeader) {
        std::array<uint8_t, 2048> buffer;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const ssize_t n = recvfrom(fd, buffer.data(), buffer.size(), 0,
                                   reinterpret_cast<sockaddr*>(&peer), &length);
        // A failed receive is dropped and the loop goes on. Zero is a valid empty datagram here,
        // not the end as on a stream.
        if (n < 0) return;
        const std::span<const uint8_t> bytes(buffer.data(), static_cast<size_t>(n));
        const std::string name = (withHeader ? "ip " : "udp ") + EndpointText(peer);
        const Destination to{fd, peer};
        if (withHeader) {
            Handle(name, camera_.Datagram(bytes), to);
            return;
        }
        // Raw VISCA on UDP: a datagram may hold several messages.
        std::vector<uint8_t> pending(bytes.begin(), bytes.end());
        // The buffer is local, so a message cut off at the end of a datagram is not continued by
        // the next one.
        TakeMessages(name, pending, to);
    }

    void Accept() {
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        UniqueFd fd(
            accept4(listener_.Get(), reinterpret_cast<sockaddr*>(&peer), &length, SOCK_CLOEXEC));
        // A client may be gone before it is accepted; that is no reason to stop.
        if (!fd.Valid()) return;
        Stream stream;
        // Taken before the move, which hands the descriptor over to the stream.
        stream.raw = fd.Get();
        stream.fd = std::move(fd);
        stream.name = "tcp " + EndpointText(peer);
        Print("connected " + stream.name);
        streams_.push_back(std::move(stream));
    }

    void ReadStream(int fd) {
        for (Stream& s : streams_) {
            if (s.raw != fd) continue;
            std::array<uint8_t, 1024> buffer;
            const ssize_t n = read(fd, buffer.data(), buffer.size());
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
            // Zero means the other side has closed. A TCP stream is closed and marked for removal,
            // while losing the pty ends the whole run.
            if (n <= 0) {
                Print("closed " + s.name);
                if (s.fd.Valid()) {
                    s.fd = UniqueFd();
                    s.raw = -1;
                } else {
                    status_ = kExitFailure;  // the pty went away
                }
                return;
            }
            s.pending.insert(s.pending.end(), buffer.begin(), buffer.begin() + n);
            TakeMessages(s.name, s.pending, {fd, std::nullopt});
            return;
        }
    }

    // Every whole message of pending, from a header byte up to FF; what is left waits.
    void TakeMessages(const std::string& name, std::vector<uint8_t>& pending,
                      const Destination& to) {
        // From 00 81 09 04 47 FF 81 01 it drops the 00, handles the five bytes up to FF and keeps
        // 81 01 for the next read.
        for (;;) {
            // Bytes below 0x80 cannot open a message; skipping them finds the next header after
            // noise.
            auto start = pending.begin();
            while (start != pending.end() && (*start & 0x80) == 0) ++start;
            pending.erase(pending.begin(), start);
            auto end = std::find(pending.begin(), pending.end(), uint8_t{0xFF});
            if (end == pending.end()) return;
            const std::vector<uint8_t> message(pending.begin(), end + 1);
            pending.erase(pending.begin(), end + 1);
            Handle(name, camera_.Message(message), to);
        }
    }

    void Handle(const std::string& name, const ViscaHandled& handled, const Destination& to) {
        Print(name + " " + handled.line);
        for (const ViscaOut& reply : handled.replies) {
            if (options_.lateMs > 0) {
                // The delay is the same for all replies, so the queue stays in order of time and
                // TimeoutMs and SendDue need to look only at its front.
                late_.push_back(
                    {Clock::now() + std::chrono::milliseconds(options_.lateMs), to, reply.bytes});
            } else {
                Send(to, reply.bytes);
            }
        }
    }

    void SendDue() {
        while (!late_.empty() && late_.front().due <= Clock::now()) {
            Send(late_.front().to, late_.front().bytes);
            late_.pop_front();
        }
    }

    void Send(const Destination& to, const std::vector<uint8_t>& bytes) {
        // MSG_NOSIGNAL turns a write to a closed connection into an error; without it SIGPIPE
        // could end the simulator.
        const ssize_t sent = RetryOnInterrupt([&] {
            return to.peer ? sendto(to.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL,
                                    reinterpret_cast<const sockaddr*>(&*to.peer), sizeof *to.peer)
                           : send(to.fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        });
        // A pty is no socket: write to it.
        if (sent < 0 && errno == ENOTSOCK) {
            if (write(to.fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()))
                return;
        }
        // A partial send is reported as well, and the rest is not retried. After a failed write to
        // the pty, sent is still -1 and leads here too.
        if (sent != static_cast<ssize_t>(bytes.size())) Warn("a reply was not sent");
    }

    // A reference, so the caller's options must outlive the simulator.
    const ViscaOptions& options_;
    ViscaCamera camera_;
    std::optional<SignalPipe> signals_;
    std::optional<UdpPort> ip_;
    std::optional<UdpPort> udp_;
    UniqueFd listener_;
    std::optional<PtyPort> pty_;
    std::vector<Stream> streams_;
    std::deque<Late> late_;
    // Empty while running; a value ends the loop in Run and becomes its result.
    std::optional<int> status_;
};

}  // namespace

int RunViscaSimulator(const ViscaOptions& options) { return ViscaSimulator(options).Run(); }
