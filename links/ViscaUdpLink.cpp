// VISCA over UDP: one socket, bound to the local port asked for (or one the system picks), its
// reader taking whole datagrams from the camera's address.
#include <algorithm>
#include <array>
#include <thread>

#include "links/UdpSocket.h"
#include "links/ViscaLink.h"
#include "links/WakeUp.h"

namespace {

class ViscaUdpLink final : public ViscaLink {
public:
    explicit ViscaUdpLink(const ViscaUdpEndpoint& endpoint) : endpoint_(endpoint) {}
    ~ViscaUdpLink() override { Stop(); }

    SysResult Start(ViscaLinkEvents& events) override {
        Stop();
        if (!wake_ || !wake_->Made().Ok()) wake_ = std::make_unique<WakeUp>();
        if (!wake_->Made().Ok()) return wake_->Made();
        if (const SysResult started = StartSocketLibrary(); !started.Ok()) return started;
        auto socket = OpenUdpSocket();
        if (!socket.Ok()) return socket.Error();
        if (const SysResult bound = (*socket)->BindAnyAddress(endpoint_.localPort); !bound.Ok())
            return bound;
        socket_ = std::move(*socket);
        reader_ = std::thread([this, &events] { Read(events); });
        return {};
    }

    void Stop() override {
        if (!reader_.joinable()) return;
        wake_->Signal();
        reader_.join();
        socket_.reset();
        wake_.reset();  // a signalled wake-up stays signalled: the next start makes another
    }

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
    void Read(ViscaLinkEvents& events) {
        events.Up();
        std::array<uint8_t, 256> buffer;
        for (;;) {
            WaitEnd end = WaitEnd::Idle;
            const SysResult waited = socket_->WaitForDatagram(*wake_, end);
            if (!waited.Ok()) {
                events.Down(waited);
                return;
            }
            if (end == WaitEnd::Woken) return;
            DatagramHead head;
            ReceiveResult received;
            while ((received = socket_->Receive(buffer.data(), buffer.size(), head)) ==
                   ReceiveResult::Received) {
                if (head.source != endpoint_.address) continue;  // not the camera
                events.Received({buffer.data(), std::min(head.length, buffer.size())});
            }
            if (received == ReceiveResult::Failed) {
                events.Down(SysResult::Failed("recvfrom", EIO));
                return;
            }
        }
    }

    const ViscaUdpEndpoint endpoint_;
    std::unique_ptr<WakeUp> wake_;
    std::unique_ptr<UdpSocket> socket_;
    std::thread reader_;
    SysResult lastFailure_;
};

}  // namespace

std::unique_ptr<ViscaLink> MakeViscaUdpLink(const ViscaUdpEndpoint& endpoint) {
    return std::make_unique<ViscaUdpLink>(endpoint);
}
