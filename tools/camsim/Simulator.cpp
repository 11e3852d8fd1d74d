/*
 * Runs the simulator as a single-threaded poll loop over a UDP socket, a serial line or pty, and a
 * signal pipe. Bytes from either input go through Take into the monitor, which hands back one
 * outcome at a time to be printed, answered and counted. The loop lasts until status_ gets a
 * value, whether from a signal, the deadline, the frame count or a failed read; Finish then prints
 * what is left and returns it as the exit status.
 */
#include "Simulator.h"

#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Hex.h"
#include "Monitor.h"
#include "Ports.h"
#include "SignalPipe.h"
#include "links/linux/SysCalls.h"

namespace {

using Clock = std::chrono::steady_clock;

// Serves as the monitor's sender key too; it can't clash with a UDP sender, whose name is
// ADDR:PORT.
const std::string kSerialSender = "serial";

void PrintLine(const std::string& line) { std::printf("%s\n", line.c_str()); }

void Warn(const std::string& message) {
    std::fprintf(stderr, "dravent-camsim: %s\n", message.c_str());
}

class Simulator {
public:
    // Holds the options by reference, so they must outlive the simulator.
    explicit Simulator(const Options& options)
        : options_(options),
          monitor_({options.raw, options.from}, SteadyClock(),
                   {options.ignoreFirstStop, options.watchdog}) {}

    int Run() {
        if (!Open()) return kExitFailure;
        // The time starts once the ports are open, so opening them does not use it up.
        if (options_.timeoutSeconds > 0) {
            deadline_ = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                           std::chrono::duration<double>(options_.timeoutSeconds));
        }
        while (!status_) Wait();
        return Finish(*status_);
    }

private:
    // Where a frame came from and where its replies go back.
    struct Source {
        // Both members point at the caller's variables and are good for one Take call.
        const std::string& name;
        const sockaddr_in* udpPeer;  // null for the serial line
    };

    bool Open() {
        // Handlers go in before any address is printed, so a signal sent in response to that line
        // is already caught.
        auto signals = SignalPipe::Open();
        if (!signals.Ok()) return Fail(signals.Error());
        signals_ = std::move(*signals);
        if (options_.udpPort) {
            auto udp = OpenUdp(options_.bindAddress, *options_.udpPort);
            if (!udp.Ok()) return Fail(udp.Error());
            udp_ = std::move(*udp);
            PrintLine("udp: " + EndpointText(udp_->bound));
        }
        if (options_.pty) {
            auto pty = OpenPty();
            if (!pty.Ok()) return Fail(pty.Error());
            pty_ = std::move(*pty);
            PrintLine("pty: " + pty_->slavePath);
        } else if (!options_.serialPath.empty()) {
            auto serial = OpenSerial(options_.serialPath, options_.baud);
            if (!serial.Ok()) return Fail(serial.Error());
            serial_ = std::move(*serial);
            PrintLine("serial: " + options_.serialPath + " " + std::to_string(options_.baud) +
                      " 8N1");
        }
        if (options_.replyTo) {
            replyTo_ = MakeEndpoint(options_.replyTo->address, options_.replyTo->port);
            // With a UDP port open, replies leave from that socket and carry its port as their
            // source.
            if (!udp_) {
                auto sender = OpenUdpSender();
                if (!sender.Ok()) return Fail(sender.Error());
                replySocket_ = std::move(*sender);
            }
        }
        return true;
    }

    bool Fail(const OpenFailure& failure) {
        Warn(failure.Text());
        return false;
    }

    int UdpFd() const { return udp_ ? udp_->fd.Get() : -1; }
    int ReplyFd() const { return udp_ ? udp_->fd.Get() : replySocket_.Get(); }
    // The pty's master or the serial device; -1 when neither is open.
    int SerialFd() const { return pty_ ? pty_->master.Get() : serial_.Get(); }

    void Wait() {
        // Signals last: bytes that came together with a signal are still read.
        std::vector<pollfd> fds;
        if (udp_) fds.push_back({UdpFd(), POLLIN, 0});
        if (SerialFd() >= 0) fds.push_back({SerialFd(), POLLIN, 0});
        fds.push_back({signals_->ReadFd(), POLLIN, 0});
        int timeoutMs = -1;
        if (deadline_) {
            const auto left = *deadline_ - Clock::now();
            if (left <= Clock::duration::zero()) {
                // With --count 5 and 3 frames seen the status is 3; without --count a timeout is a
                // clean end.
                status_ = options_.count && frames_ < options_.count ? kExitTooFew : kExitOk;
                return;
            }
            // Rounded up, because 0.4 ms cut to 0 would make poll return at once, over and over,
            // until the deadline.
            timeoutMs = static_cast<int>(
                std::ceil(std::chrono::duration<double, std::milli>(left).count()));
        }
        if (poll(fds.data(), fds.size(), timeoutMs) < 0) {
            // An interrupted poll is no failure: the handler's byte waits in the pipe for the next
            // round.
            if (errno != EINTR) status_ = Fatal(LastError("poll").Text());
            return;
        }
        for (const pollfd& p : fds) {
            // Hang-ups and errors are passed on too, so that the read reports them; skipped, they
            // would make poll return at once each time. Once a status is set, the remaining
            // descriptors are left unread.
            if (status_ || !(p.revents & (POLLIN | POLLHUP | POLLERR))) continue;
            if (p.fd == signals_->ReadFd()) {
                OnSignals();
            } else if (p.fd == UdpFd()) {
                ReadUdp();
            } else {
                ReadSerial();
            }
        }
    }

    void OnSignals() {
        for (char signal : signals_->Take()) {
            if (signal == SIGUSR1) {
                if (options_.state) PrintLine(monitor_.Table().Text());
            } else {
                // SIGINT or SIGTERM, the other two signals the pipe carries.
                status_ = kExitOk;
            }
        }
    }

    void ReadUdp() {
        // Larger than any UDP payload over IPv4 (65507 bytes), so no datagram is cut.
        std::array<uint8_t, 65536> buffer;
        sockaddr_in peer{};
        socklen_t length = sizeof peer;
        const ssize_t n = recvfrom(UdpFd(), buffer.data(), buffer.size(), 0,
                                   reinterpret_cast<sockaddr*>(&peer), &length);
        // Zero is an empty datagram here, not an end as on the serial line.
        if (n < 0) {
            if (errno != EINTR && errno != EAGAIN && errno != ECONNREFUSED)
                status_ = Fatal("udp receive: " + LastError("recvfrom").Reason());
            return;
        }
        const std::string name = EndpointText(peer);
        Take({name, &peer}, {buffer.data(), static_cast<size_t>(n)});
    }

    void ReadSerial() {
        std::array<uint8_t, 4096> buffer;
        const ssize_t n = read(SerialFd(), buffer.data(), buffer.size());
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
        if (n <= 0) {
            status_ =
                Fatal(n == 0 ? "serial line closed" : "serial read: " + LastError("read").Reason());
            return;
        }
        Take({kSerialSender, nullptr}, {buffer.data(), static_cast<size_t>(n)});
    }

    // One read may hold several frames or part of one, so outcomes are drawn until the monitor has
    // none. The frame that reaches --count is still printed and answered; with --count 2, a third
    // frame in the same read is not.
    void Take(const Source& source, std::span<const uint8_t> bytes) {
        monitor_.Push(source.name, bytes);
        while (!status_) {
            const std::optional<Outcome> outcome = monitor_.Next(source.name);
            if (!outcome) break;
            PrintLine(outcome->line);
            if (outcome->replyAddress) Reply(source, *outcome);
            if (outcome->isFrame && options_.count && ++frames_ >= options_.count) {
                status_ = kExitOk;
                countReached_ = true;
            }
        }
    }

    // The position answer first, as a camera answers the query itself, then the canned replies.
    void Reply(const Source& source, const Outcome& outcome) {
        if (outcome.answer) Send(source, outcome.answer->Bytes());
        for (const CannedReply& reply : options_.replies) {
            Send(source, BuildReply(reply, *outcome.replyAddress).Bytes());
        }
    }

    // The --reply-to address wins even for frames from the serial line. A failed send is a warning
    // and the run goes on.
    void Send(const Source& source, std::span<const uint8_t> bytes) {
        const sockaddr_in* to = replyTo_ ? &*replyTo_ : source.udpPeer;
        const ssize_t sent = RetryOnInterrupt([&] {
            return to ? sendto(ReplyFd(), bytes.data(), bytes.size(), 0,
                               reinterpret_cast<const sockaddr*>(to), sizeof *to)
                      : write(SerialFd(), bytes.data(), bytes.size());
        });
        // A short write counts as not sent, but sets no errno, so a reason is added just for a
        // negative result.
        if (sent != static_cast<ssize_t>(bytes.size())) {
            const std::string where = to ? EndpointText(*to) : kSerialSender;
            Warn("reply " + HexBytes(bytes) + " to " + where + " not sent" +
                 (sent < 0 ? ": " + LastError(to ? "sendto" : "write").Reason() : std::string()));
        }
    }

    // Returns the exit status for the caller to put in status_, which ends the loop.
    int Fatal(const std::string& message) {
        Warn(message);
        return kExitFailure;
    }

    int Finish(int status) {
        // Bytes not read because --count was reached are not leftovers.
        if (!countReached_) {
            for (const std::string& line : monitor_.Flush()) PrintLine(line);
        }
        if (options_.state) PrintLine(monitor_.Table().Text());
        return status;
    }

    const Options& options_;
    Monitor monitor_;
    std::optional<SignalPipe> signals_;
    std::optional<UdpPort> udp_;
    std::optional<PtyPort> pty_;
    UniqueFd serial_;
    UniqueFd replySocket_;
    std::optional<sockaddr_in> replyTo_;
    std::optional<Clock::time_point> deadline_;
    // Empty while running; the first value set ends both Run's loop and Take's.
    std::optional<int> status_;
    // Counts frames just when --count is given.
    long frames_ = 0;
    bool countReached_ = false;
};

}  // namespace

int RunSimulator(const Options& options) { return Simulator(options).Run(); }
