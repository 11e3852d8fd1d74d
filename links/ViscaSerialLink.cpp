// Raw VISCA on a serial line: the port opened and set once, a reader handing on what comes.
#include <array>

#include "links/SerialOs.h"
#include "links/ViscaReaderLink.h"

namespace {

// Carries raw bytes over one serial port, with no reconnect of its own. Open stores the port in
// port_ only once it is configured; Send and Read work on it until Close, which needs it set. Read
// reports Up, then hands on bytes until a wake-up ends it silently or a failure ends it with Down.
class ViscaSerialLink final : public ViscaReaderLink {
public:
    ViscaSerialLink(SerialOs& os, std::string path, int32_t baud)
        : os_(os), path_(std::move(path)), baud_(baud) {}
    // Stop is called here rather than left to the base destructor: by then port_ would be gone and
    // virtual calls would no longer reach this class.
    ~ViscaSerialLink() override { Stop(); }

    bool Send(std::span<const uint8_t> bytes) override {
        if (!port_) {
            lastFailure_ = SysResult::Failed("write", EBADF);
            return false;
        }
        size_t done = 0;
        // A write may take only part: if 4 of 9 bytes go, the next call starts at offset 4 with 5
        // left. A failure returns false even when earlier bytes are already out.
        while (done < bytes.size()) {
            size_t written = 0;
            lastFailure_ = port_->Write(bytes.data() + done, bytes.size() - done, written);
            if (!lastFailure_.Ok()) return false;
            done += written;
        }
        return true;
    }

    SysResult LastSendFailure() const override { return lastFailure_; }

private:
    SysResult Open() override {
        auto port = os_.Open(path_);
        if (!port.Ok()) return port.Error();
        if (const SysResult configured = (*port)->Configure(baud_); !configured.Ok())
            return configured;
        port_ = std::move(*port);
        return {};
    }

    void Close() override {
        static_cast<void>(port_->Close());  // closed whatever it reports
        port_.reset();
    }

    void Read(ViscaLinkEvents& events) override {
        events.Up();
        std::array<uint8_t, 256> buffer;
        for (;;) {
            SerialPort::Ready ready = SerialPort::Ready::Idle;
            const SysResult waited = port_->WaitInput(Wake(), SerialPort::kNoTimeLimit, ready);
            if (!waited.Ok()) return events.Down(waited);
            if (ready == SerialPort::Ready::Woken) return;
            if (ready == SerialPort::Ready::Idle) continue;
            // Input and Hangup both lead here. A hung-up tty reads end of file, which the POSIX
            // port returns as ENODEV, so the loop ends through Down.
            size_t got = 0;
            const SysResult read = port_->Read(buffer.data(), buffer.size(), got);
            if (!read.Ok()) return events.Down(read);
            if (got > 0) events.Received({buffer.data(), got});
        }
    }

    SerialOs& os_;
    const std::string path_;
    const int32_t baud_;
    std::unique_ptr<SerialPort> port_;
    SysResult lastFailure_;
};

}  // namespace

std::unique_ptr<ViscaLink> MakeViscaSerialLink(SerialOs& os, const std::string& path,
                                               int32_t baud) {
    return std::make_unique<ViscaSerialLink>(os, path, baud);
}
