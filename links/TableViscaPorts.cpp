/*
 * Turns a camera table entry into a VISCA port that sends on the caller's thread and reports back
 * through a queue. Opening picks a serial, TCP or UDP link from the entry and wraps it in a port,
 * which starts the link at once. The link's reader thread raises events; each is packed into a
 * queued call that reaches the session's events only while a shared flag is still set. Destroying
 * the port stops the reader first, then clears that flag.
 */
#include "links/TableViscaPorts.h"

#include <atomic>
#include <memory>
#include <vector>

#include "links/TableLines.h"
#include "links/ViscaLink.h"

namespace {

// The events of one link, carried over to the UI thread while the port is there.
class QueuedEvents final : public ViscaLinkEvents {
public:
    QueuedEvents(QueuedCall queue, visca::PortEvents& events)
        : queue_(std::move(queue)), events_(events) {}
    // Called on the UI thread when the port goes: calls still queued do nothing.
    void Forget() { alive_->store(false); }

    void Received(std::span<const uint8_t> bytes) override {
        // Copies the bytes, since the call runs after the reader may have reused the buffer behind
        // the span.
        Queue([bytes = std::vector<uint8_t>(bytes.begin(), bytes.end())](visca::PortEvents& e) {
            e.Received(bytes);
        });
    }
    void Up() override {
        Queue([](visca::PortEvents& e) { e.Up(); });
    }
    void Down(const SysResult& why) override {
        Queue([text = why.Text()](visca::PortEvents& e) { e.Down(text); });
    }

private:
    template <class Call>
    void Queue(Call call) {
        // Each call holds its own share of the flag, so it can still test it after this object is
        // gone; the events pointer is followed only if the flag is set.
        queue_([alive = alive_, &events = events_, call = std::move(call)] {
            if (alive->load()) call(events);
        });
    }

    QueuedCall queue_;
    visca::PortEvents& events_;
    std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

class TablePort final : public visca::Port {
public:
    TablePort(std::unique_ptr<ViscaLink> link, LineLink shown, QueuedCall queue,
              visca::PortEvents& events)
        : link_(std::move(link)), shown_(shown), events_(std::move(queue), events) {
        Open();
    }
    ~TablePort() override {
        // Stop joins the reader, so nothing new is queued once Forget runs. It can't be left to
        // the members: events_ is destroyed before link_, while the reader would still be using
        // it.
        link_->Stop();
        events_.Forget();
    }
    TablePort(const TablePort&) = delete;
    TablePort& operator=(const TablePort&) = delete;

    bool Send(std::span<const uint8_t> bytes) override {
        // A port that could not be opened is tried again when its camera is used.
        if (!started_ && !Open()) return false;
        const bool sent = link_->Send(bytes);
        fault_ = sent ? std::string() : link_->LastSendFailure().Text();
        return sent;
    }
    LineLink Link() const override { return shown_; }
    std::string Fault() const override { return fault_; }

private:
    // A failure is kept as the fault text instead of thrown, so the port exists even when its
    // device doesn't open.
    bool Open() {
        const SysResult started = link_->Start(events_);
        started_ = started.Ok();
        fault_ = started_ ? std::string() : started.Text();
        return started_;
    }

    std::unique_ptr<ViscaLink> link_;
    const LineLink shown_;
    QueuedEvents events_;
    bool started_ = false;
    std::string fault_;
};

}  // namespace

std::unique_ptr<visca::Port> TableViscaPorts::Open(const CameraEntry& entry,
                                                   visca::PortEvents& events) {
    std::unique_ptr<ViscaLink> link;
    LineLink shown;
    if (const auto* serial = std::get_if<SerialLineConfig>(&entry.link)) {
        const std::string device = TableLineDevice(serial->port, profile_);
        link = MakeViscaSerialLink(os_, device, serial->baudRate);
        shown = LineLink::Device(device);
    } else {
        const auto& ip = std::get<UdpLineConfig>(entry.link);
        // Every transport other than RawTcp takes the UDP branch.
        if (entry.visca.transport == ViscaTransport::RawTcp) {
            ViscaTcpEndpoint endpoint;
            endpoint.address = ip.address;
            endpoint.port = ip.port;
            link = MakeViscaTcpLink(endpoint);
        } else {
            ViscaUdpEndpoint endpoint;
            endpoint.address = ip.address;
            endpoint.port = ip.port;
            endpoint.localPort = entry.visca.repliesOn52381 ? kViscaIpPort : 0;
            link = MakeViscaUdpLink(endpoint);
        }
        shown = LineLink::Endpoint(ip.address, ip.port);
    }
    return std::make_unique<TablePort>(std::move(link), shown, queue_, events);
}
