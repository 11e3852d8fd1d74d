// VISCA over UDP: one socket, bound to the local port asked for (or one the system picks), its
// reader taking whole datagrams from the camera's address.
#include <algorithm>
#include <array>

#include "links/UdpSocket.h"
#include "links/ViscaReaderLink.h"

namespace {

// Exchanges datagrams with one camera address over a single socket. Open stores the socket only
// after it is bound, and Send addresses each datagram to the endpoint. Read reports Up at once,
// since UDP has no connection to wait for, then alternates between waiting and emptying the socket
// until a wake-up or a failure.
class ViscaUdpLink final : public ViscaReaderLink {
public:
    explicit ViscaUdpLink(const ViscaUdpEndpoint& endpoint) : endpoint_(endpoint) {}
    ~ViscaUdpLink() override { Stop(); }

    bool Send(std::span<const uint8_t> bytes) override {
        if (!socket_) {
            lastFailure_ = SysResult::Failed("sendto", EBADF);
            return false;
        }
        lastFailure_ = socket_->Send(bytes.data(), bytes.size(), endpoint_.address, endpoint_.port);
        return lastFailure_.Ok();
    }

    SysResult LastSendFailure() const override { return lastFailure_; }

private:
    SysResult Open() override {
        if (const SysResult started = StartSocketLibrary(); !started.Ok()) return started;
        auto socket = OpenUdpSocket();
        if (!socket.Ok()) return socket.Error();
        if (const SysResult bound = (*socket)->BindAnyAddress(endpoint_.localPort); !bound.Ok())
            return bound;
        socket_ = std::move(*socket);
        return {};
    }

    void Close() override { socket_.reset(); }

    void Read(ViscaLinkEvents& events) override {
        events.Up();
        std::array<uint8_t, 256> buffer;
        for (;;) {
            WaitEnd end = WaitEnd::Idle;
            const SysResult waited = socket_->WaitForDatagram(Wake(), end);
            if (!waited.Ok()) {
                events.Down(waited);
                return;
            }
            if (end == WaitEnd::Woken) return;
            DatagramHead head;
            ReceiveResult received;
            // Takes what is pending before waiting again; NothingPending ends this inner loop and
            // leads back to the wait.
            while ((received = socket_->Receive(buffer.data(), buffer.size(), head)) ==
                   ReceiveResult::Received) {
                // Only the address is compared, not the source port. The foreign datagram is
                // already consumed, so continue goes on to receive the next one.
                if (head.source != endpoint_.address) continue;  // not the camera
                // The length can exceed the buffer, as it is the whole datagram's on Linux: one of
                // 300 bytes is handed on as its first 256.
                events.Received({buffer.data(), std::min(head.length, buffer.size())});
            }
            if (received == ReceiveResult::Failed) {
                // ReceiveResult carries no errno, so EIO is reported whatever the cause.
                events.Down(SysResult::Failed("recvfrom", EIO));
                return;
            }
        }
    }

    const ViscaUdpEndpoint endpoint_;
    std::unique_ptr<UdpSocket> socket_;
    SysResult lastFailure_;
};

}  // namespace

std::unique_ptr<ViscaLink> MakeViscaUdpLink(const ViscaUdpEndpoint& endpoint) {
    return std::make_unique<ViscaUdpLink>(endpoint);
}
