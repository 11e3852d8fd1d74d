#include "links/TableLines.h"

#include <algorithm>
#include <charconv>
#include <mutex>

#include "links/DatagramInput.h"
#include "links/Reader.h"
#include "links/SerialDevicePath.h"
#include "links/SerialLink.h"
#include "links/UdpSocket.h"
#include "model/AppSettings.h"
#include "platform/Log.h"
#include "platform/Messages.h"
#include "protocol/Inbound.h"
#include "protocol/LinkFaults.h"
#include "protocol/ReceiveBuffer.h"

std::string TableLineDevice(const std::string& port, Profile& profile) {
    constexpr std::string_view kCom = "COM";
    int number = 0;
    if (port.starts_with(kCom)) {
        const char* digits = port.data() + kCom.size();
        const char* end = port.data() + port.size();
        const auto [stop, error] = std::from_chars(digits, end, number);
        if (error == std::errc{} && stop == end && number > 0)
            return SerialDeviceFor(number, profile);
    }
    return port;
}

SerialNames SerialNamesOf(int32_t comPort, Profile& profile) {
    return {[&profile](const std::string& port) { return TableLineDevice(port, profile); },
            comPort == 0 ? std::string() : SerialDeviceFor(comPort, profile)};
}

// One line: a serial port or a UDP endpoint.
class TableLines::Line : public FrameLine {
public:
    // Whether this line serves that link (a serial port by its device).
    virtual bool Serves(const CameraLinkConfig& link, Profile& profile) const = 0;
    virtual void TakeReceived(ReplyValues& /*replies*/, LineTap& /*tap*/) {}
    void Listen(std::function<void(const PelcoFrame& frame)> heard) override {
        heard_ = std::move(heard);
    }
    // Gives the port or socket up without waiting for a reader (which may be handing over to
    // the UI thread that calls this).
    virtual void Close() {}
    // Joins what Close left running.
    virtual void Shutdown() {}

protected:
    std::function<void(const PelcoFrame& frame)> heard_;
};

namespace {

// Keeps a link's fault as its reason, for the cameras' state.
class KeptFault final : public LinkFaultSink {
public:
    void Report(LinkFault /*fault*/, const SysResult& cause) override { reason = cause.Reason(); }
    std::string reason;
};

AppSettings LineSettings(const SerialLineConfig& config, FrameProtocol dialect) {
    AppSettings settings;
    settings.BaudRate = config.baudRate;
    settings.Protocol = static_cast<int32_t>(dialect);
    return settings;
}

class SerialTableLine final : public TableLines::Line {
public:
    SerialTableLine(const SerialLineConfig& config, FrameProtocol dialect, std::string device,
                    uintptr_t key, Profile& profile, WindowSystem& windows, Sleeper& sleeper,
                    SerialOs& os, Log& log, LineTap& tap, std::function<bool()> isOwnLine)
        : isOwnLine_(std::move(isOwnLine)),
          device_(std::move(device)),
          dialect_(dialect),
          settings_(LineSettings(config, dialect)),
          link_(settings_, profile, buffer_, windows, fault_, sleeper, os, log,
                SerialLineOptions{device_, config.rtsDirection, WM_TABLE_LINE_DATA, key}) {
        link_.TapInto(tap);
    }

    void Send(const WireFrame& frame) override {
        if (!open_) {
            // The configuration dialog may have made this port the panel's own since.
            if (isOwnLine_()) {
                fault_.reason = kPanelsOwnLineFault;
                return;
            }
            fault_.reason.clear();
            open_ = link_.Restart();
            if (!open_) return;
        }
        link_.WriteFrame(frame);
        // A port that failed a write (an adapter pulled out) is opened again at its next use.
        if (!fault_.reason.empty()) {
            link_.Release();
            open_ = false;
        }
    }
    LineLink Link() const override { return LineLink::Device(device_); }
    // A closed port that is the panel's own line is refused whenever it is asked, so its cameras
    // say why from the start (the profile's "ComPort" is read after the table).
    std::string Fault() const override {
        return !open_ && isOwnLine_() ? std::string(kPanelsOwnLineFault) : fault_.reason;
    }
    bool Serves(const CameraLinkConfig& link, Profile& profile) const override {
        const auto* serial = std::get_if<SerialLineConfig>(&link);
        return serial != nullptr && TableLineDevice(serial->port, profile) == device_;
    }
    void TakeReceived(ReplyValues& replies, LineTap& tap) override {
        HandleTableLineData(buffer_, dialect_, Link(), replies, tap, heard_);
    }
    void Close() override {
        link_.Release();
        open_ = false;
    }
    void Shutdown() override { link_.Shutdown(); }

private:
    const std::function<bool()> isOwnLine_;
    const std::string device_;
    const FrameProtocol dialect_;
    const AppSettings settings_;
    ReceiveBuffer buffer_;
    KeptFault fault_;
    SerialLink link_;
    bool open_ = false;
};

// A socket of its own, never bound to the listener's port: the camera answers the port the
// system gave it, and a reader of its own takes those answers (from the camera's address only)
// to the main window like a serial table line's.
class UdpTableLine final : public TableLines::Line {
public:
    UdpTableLine(const UdpLineConfig& config, FrameProtocol dialect, uintptr_t key,
                 WindowSystem& windows)
        : config_(config), dialect_(dialect), key_(key), windows_(windows) {}

    void Send(const WireFrame& frame) override {
        if (!socket_ && !Open()) return;
        const auto bytes = frame.Bytes();
        const SysResult sent =
            socket_->Send(bytes.data(), bytes.size(), config_.address, config_.port);
        fault_ = sent.Ok() ? std::string() : sent.Reason();
    }
    LineLink Link() const override { return LineLink::Endpoint(config_.address, config_.port); }
    std::string Fault() const override { return fault_; }
    bool Serves(const CameraLinkConfig& link, Profile& /*profile*/) const override {
        const auto* udp = std::get_if<UdpLineConfig>(&link);
        return udp != nullptr && *udp == config_;
    }
    void TakeReceived(ReplyValues& replies, LineTap& tap) override {
        HandleTableLineData(buffer_, dialect_, Link(), replies, tap);
    }
    // The reader lets go of the socket once stopped, so it closes at once; Shutdown joins it.
    void Close() override {
        if (reader_) reader_->Stop();
        socket_.reset();
    }
    void Shutdown() override { reader_.reset(); }

private:
    bool Open() {
        // Counted on Windows: each line's start is its own.
        if (const SysResult started = StartSocketLibrary(); !started.Ok()) {
            fault_ = started.Reason();
            return false;
        }
        SysValue<std::unique_ptr<UdpSocket>> opened = OpenUdpSocket();
        if (!opened.Ok()) {
            fault_ = opened.Error().Reason();
            return false;
        }
        socket_ = std::move(*opened);
        StartReader();
        return true;
    }
    // Without a reader the camera's answers are not read, but its frames still go out.
    void StartReader() {
        EndpointList camera;
        camera.fill(config_.address);
        auto reader = std::make_unique<Reader>(std::make_unique<DatagramInput>(*socket_, camera),
                                               HandOver{buffer_, windows_, handOverTurn_},
                                               WM_TABLE_LINE_DATA, key_);
        if (!reader->Made().Ok()) {
            fault_ = reader->Made().Reason();
            return;
        }
        if (const SysResult started = reader->Start(); !started.Ok()) {
            fault_ = started.Reason();
            return;
        }
        reader_ = std::move(reader);
    }

    const UdpLineConfig config_;
    const FrameProtocol dialect_;
    const uintptr_t key_;
    WindowSystem& windows_;
    ReceiveBuffer buffer_;
    std::mutex handOverTurn_;
    std::unique_ptr<UdpSocket> socket_;
    // After the socket: it stops using the socket before the socket goes.
    std::unique_ptr<Reader> reader_;
    std::string fault_;
};

}  // namespace

TableLines::TableLines(Profile& profile, WindowSystem& windows, Sleeper& sleeper, SerialOs& os,
                       Log& log, LineTap& tap, std::function<int32_t()> comPort)
    : profile_(profile),
      windows_(windows),
      sleeper_(sleeper),
      os_(os),
      log_(log),
      tap_(tap),
      comPort_(std::move(comPort)) {}

TableLines::~TableLines() { Shutdown(); }

FrameLine& TableLines::LineOf(const CameraLinkConfig& link, FrameProtocol dialect) {
    for (const auto& [key, line] : lines_) {
        if (line->Serves(link, profile_)) return *line;
    }
    const uintptr_t key = nextKey_++;
    std::unique_ptr<Line> line;
    if (const auto* serial = std::get_if<SerialLineConfig>(&link)) {
        std::string device = TableLineDevice(serial->port, profile_);
        auto isOwnLine = [this, device] {
            const int32_t comPort = comPort_();
            return comPort != 0 && SerialDeviceFor(comPort, profile_) == device;
        };
        line = std::make_unique<SerialTableLine>(*serial, dialect, std::move(device), key, profile_,
                                                 windows_, sleeper_, os_, log_, tap_,
                                                 std::move(isOwnLine));
    } else {
        line =
            std::make_unique<UdpTableLine>(std::get<UdpLineConfig>(link), dialect, key, windows_);
    }
    return *(lines_[key] = std::move(line));
}

void TableLines::KeepOnly(const std::vector<CameraLinkConfig>& links) {
    for (auto at = lines_.begin(); at != lines_.end();) {
        const bool used = std::ranges::any_of(links, [&](const CameraLinkConfig& link) {
            return at->second->Serves(link, profile_);
        });
        if (used) {
            ++at;
            continue;
        }
        at->second->Close();
        retired_.push_back(std::move(at->second));
        at = lines_.erase(at);
    }
}

void TableLines::TakeReceived(uintptr_t line, ReplyValues& replies) {
    if (const auto found = lines_.find(line); found != lines_.end())
        found->second->TakeReceived(replies, tap_);
}

void TableLines::Shutdown() {
    for (const auto& [key, line] : lines_) line->Shutdown();
    for (const auto& line : retired_) line->Shutdown();
}
