// Raw VISCA on TCP: the reader connects, reads, and after a failed or lost connection waits
// and connects again, the wait doubling up to its bound. Send goes through the connection the
// reader has made, while there is one.
#include <algorithm>
#include <array>
#include <condition_variable>
#include <mutex>

#include "links/TcpSocket.h"
#include "links/UdpSocket.h"
#include "links/ViscaReaderLink.h"

namespace {

// Keeps a TCP connection going from a reader loop: Connect publishes socket_, ReadUntilLost hands
// on its bytes, Drop clears it, and a wait that Interrupt can cut short precedes the next try.
// Send uses what socket_ holds at that moment and fails with ENOTCONN between connections. Both
// sides share mutex_, but the reader does not hold it while it connects or waits for input.
class ViscaTcpLink final : public ViscaReaderLink {
public:
    explicit ViscaTcpLink(const ViscaTcpEndpoint& endpoint) : endpoint_(endpoint) {}
    ~ViscaTcpLink() override { Stop(); }

    bool Send(std::span<const uint8_t> bytes) override {
        const std::lock_guard lock(mutex_);
        lastFailure_ = socket_ ? socket_->Send(bytes.data(), bytes.size())
                               : SysResult::Failed("send", ENOTCONN);
        return lastFailure_.Ok();
    }

    SysResult LastSendFailure() const override {
        const std::lock_guard lock(mutex_);
        return lastFailure_;
    }

private:
    SysResult Open() override {
        if (const SysResult started = StartSocketLibrary(); !started.Ok()) return started;
        const std::lock_guard lock(mutex_);
        stopped_ = false;
        return {};
    }

    void Interrupt() override {
        {
            // The flag changes under the mutex that the backoff wait checks it with, so the notify
            // cannot fall between that check and the sleep and be missed.
            const std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stopChanged_.notify_all();
    }

    void Close() override {
        const std::lock_guard lock(mutex_);
        socket_.reset();
    }

    void Read(ViscaLinkEvents& events) override {
        std::chrono::milliseconds backoff = endpoint_.firstBackoff;
        while (!Stopped()) {
            const SysResult connected = Connect();
            if (connected.Ok()) {
                backoff = endpoint_.firstBackoff;
                events.Up();
                const SysResult lost = ReadUntilLost(events);
                // After a stop the result is not a loss: no Down is sent, and the socket is left
                // to Close.
                if (Stopped()) return;
                // Dropped before Down, so a Send made in answer to the event gets ENOTCONN instead
                // of the dead socket.
                Drop();
                events.Down(lost);
            } else if (connected.error == EINTR && Stopped()) {
                return;
            }
            std::unique_lock lock(mutex_);
            if (stopChanged_.wait_for(lock, backoff, [this] { return stopped_; })) return;
            // With a first wait of 500 ms and a bound of 3000, the waits run 500, 1000, 2000,
            // 3000, 3000; a connection made starts them at 500 again.
            backoff = std::min(backoff * 2, endpoint_.longestBackoff);
        }
    }

    SysResult Connect() {
        auto socket = OpenTcpSocket();
        if (!socket.Ok()) return socket.Error();
        const SysResult connected =
            (*socket)->Connect(endpoint_.address, endpoint_.port, Wake(), endpoint_.connectWait);
        if (!connected.Ok()) return connected;
        // Locked only now, so Send need not wait out the connect, and stored only once connected,
        // so Send never meets a socket still connecting.
        const std::lock_guard lock(mutex_);
        socket_ = std::shared_ptr<TcpSocket>(std::move(*socket));
        return {};
    }

    SysResult ReadUntilLost(ViscaLinkEvents& events) {
        std::shared_ptr<TcpSocket> socket;
        {
            const std::lock_guard lock(mutex_);
            // A reference of its own lets the loop read without the mutex and keeps the socket
            // alive if socket_ is reset meanwhile.
            socket = socket_;
        }
        std::array<uint8_t, 512> buffer;
        for (;;) {
            WaitEnd end = WaitEnd::Idle;
            if (const SysResult waited = socket->WaitInput(Wake(), end); !waited.Ok())
                return waited;
            if (end == WaitEnd::Woken) return {};
            size_t got = 0;
            if (const SysResult read = socket->Receive(buffer.data(), buffer.size(), got);
                !read.Ok())
                return read;
            if (got > 0) events.Received({buffer.data(), got});
        }
    }

    void Drop() {
        const std::lock_guard lock(mutex_);
        socket_.reset();
    }

    bool Stopped() {
        const std::lock_guard lock(mutex_);
        return stopped_;
    }

    const ViscaTcpEndpoint endpoint_;
    mutable std::mutex mutex_;  // guards socket_, stopped_, lastFailure_
    std::condition_variable stopChanged_;
    std::shared_ptr<TcpSocket> socket_;
    bool stopped_ = false;
    SysResult lastFailure_;
};

}  // namespace

std::unique_ptr<ViscaLink> MakeViscaTcpLink(const ViscaTcpEndpoint& endpoint) {
    return std::make_unique<ViscaTcpLink>(endpoint);
}
