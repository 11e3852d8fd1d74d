#include "links/SerialLink.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "links/SerialDevicePath.h"
#include "links/SerialOs.h"
#include "links/SerialTiming.h"
#include "links/WakeUp.h"
#include "model/AppSettings.h"
#include "platform/Log.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/Sleeper.h"
#include "platform/WindowSystem.h"
#include "protocol/ReceiveBuffer.h"

// One opening of the port. The UI thread stops it and closes its port; its reader uses the
// port only while holding io and after seeing stop still clear, so it never touches a closed
// port.
struct SerialOpening {
    SerialOpening(std::string portName, std::unique_ptr<SerialPort> openPort)
        : name(std::move(portName)), port(std::move(openPort)) {}

    const std::string name;  // "/dev/ttyUSB0 (COM5)", for the log
    const std::unique_ptr<SerialPort> port;
    WakeUp wake;
    std::atomic<bool> stop{false};
    std::atomic<bool> ended{false};
    // The framing of the bytes read, as chosen when the port was opened.
    FrameProtocol protocol = FrameProtocol::PelcoD;
    std::mutex io;
    std::thread reader;
};

namespace {

constexpr std::chrono::milliseconds kSettleDelay{100};
constexpr std::size_t kReadChunk = 256;

// A port without modem lines (a pty, some adapters) refuses RTS; its bytes still go out.
SysResult RtsHandled(const SysResult& result) {
    const bool noModemLines = result.error == ENOTTY || result.error == EINVAL;
    return noModemLines ? SysResult{} : result;
}

}  // namespace

SerialLink::SerialLink(const AppSettings& settings, Profile& profile, ReceiveBuffer& buffer,
                       WindowSystem& windows, MessageBoxes& boxes, Sleeper& sleeper, SerialOs& os,
                       Log& log)
    : settings_(settings),
      profile_(profile),
      buffer_(buffer),
      windows_(windows),
      boxes_(boxes),
      sleeper_(sleeper),
      os_(os),
      log_(log) {}

SerialLink::~SerialLink() { Shutdown(); }

bool SerialLink::OpenPort() {
    ClosePort();
    pacingDelay_ = PacingDelay(settings_.BaudRate);
    drainBound_ = DrainBound(settings_.BaudRate);
    const std::string device = SerialDeviceFor(settings_.ComPort, profile_);
    const std::string name = device + " (COM" + std::to_string(settings_.ComPort) + ")";
    SysValue<std::unique_ptr<SerialPort>> opened = os_.Open(device);
    if (!opened.Ok()) return Warn("cannot open " + name + ": " + opened.Error().Reason());
    port_ = std::make_shared<SerialOpening>(name, std::move(*opened));
    port_->protocol = ProtocolOf(settings_);
    if (const SysResult configured = port_->port->Configure(settings_.BaudRate); !configured.Ok()) {
        return Warn("cannot configure " + name + " for " + std::to_string(settings_.BaudRate) +
                    " bit/s: " + configured.Text());
    }
    if (!port_->wake.Made().Ok())
        return Warn("cannot wait on " + name + ": " + port_->wake.Made().Text());
    return true;
}

bool SerialLink::Restart() {
    if (settings_.ComPort == 0 || settings_.BaudRate == 0) {
        Warn("port settings not usable: COM" + std::to_string(settings_.ComPort) + " at " +
             std::to_string(settings_.BaudRate) + " bit/s");
        boxes_.Show("Неправильные настройки COM порта", kErrorCaption, BoxIcon::Error,
                    kMainCaption);
        return false;
    }
    ClosePort();
    sleeper_.Sleep(kSettleDelay);
    if (!OpenPort() || !StartReader()) {
        boxes_.Show("Невозможно инициализировать порт", kErrorCaption, BoxIcon::Error,
                    kMainCaption);
        return false;
    }
    return true;
}

void SerialLink::Release() { ClosePort(); }

void SerialLink::WriteFrame(const WireFrame& frame) {
    if (!port_) return;
    SerialPort& port = *port_->port;
    const std::optional<std::string> notSent = SendFrame(port, frame);
    // A dropped frame must not trail out once the converter is back in receive; if even the
    // discard fails there is nothing more to do than report the port.
    if (notSent) static_cast<void>(port.DiscardOutput());
    // Back to receive on every path, so the converter is never left transmitting.
    const SysResult restored = RtsHandled(port.SetRts());
    if (notSent) {
        ShowPortError("frame not sent on " + port_->name + ": " + *notSent);
    } else if (!restored.Ok()) {
        ShowPortError("cannot return " + port_->name + " to receive: " + restored.Text());
    }
}

void SerialLink::Shutdown() {
    ClosePort();
    for (const auto& opening : readers_) {
        if (opening->reader.joinable()) opening->reader.join();
    }
    readers_.clear();
}

std::size_t SerialLink::ActiveReaders() const {
    std::size_t active = 0;
    for (const auto& opening : readers_) {
        if (!opening->ended) ++active;
    }
    return active;
}

// RTS cleared, the frame written and drained, then the pacing pause.
std::optional<std::string> SerialLink::SendFrame(SerialPort& port, const WireFrame& frame) {
    if (const SysResult cleared = RtsHandled(port.ClearRts()); !cleared.Ok()) return cleared.Text();
    const auto bytes = frame.Bytes();
    size_t written = 0;
    if (const SysResult wrote = port.Write(bytes.data(), bytes.size(), written); !wrote.Ok())
        return wrote.Text();
    if (written != bytes.size()) {
        return "write: " + std::to_string(written) + " of " + std::to_string(bytes.size()) +
               " bytes taken";
    }
    if (const SysResult drained = port.Drain(drainBound_); !drained.Ok()) return drained.Text();
    sleeper_.Sleep(pacingDelay_);
    return std::nullopt;
}

void SerialLink::ClosePort() {
    if (!port_) return;
    const std::shared_ptr<SerialOpening> opening = std::move(port_);  // leaves no port
    opening->stop = true;
    opening->wake.Signal();
    std::lock_guard lock(opening->io);
    // Nothing is reported on release: a close that fails still gives up the descriptor.
    static_cast<void>(opening->port->Close());
}

bool SerialLink::StartReader() {
    ReapEndedReaders();
    const std::shared_ptr<SerialOpening> opening = port_;
    try {
        opening->reader = std::thread([this, opening] {
            ReadUntilStopped(*opening);
            opening->ended = true;
        });
    } catch (const std::system_error& failure) {
        const SysResult notStarted = SysResult::Failed("std::thread", failure.code().value());
        return Warn("cannot start the reader of " + opening->name + ": " + notStarted.Text());
    }
    readers_.push_back(opening);
    return true;
}

void SerialLink::ReapEndedReaders() {
    std::erase_if(readers_, [](const std::shared_ptr<SerialOpening>& opening) {
        if (!opening->ended) return false;
        opening->reader.join();  // it has finished its work and is only returning
        return true;
    });
}

bool SerialLink::Warn(const std::string& line) {
    log_.Warn(LogArea::Serial, line);
    return false;
}

void SerialLink::ShowPortError(const std::string& reason) {
    Warn(reason);
    boxes_.Show("Ошибка порта", kErrorCaption, BoxIcon::Error, "");
}

// The reader waits on its port and its wake-up without a time limit, so an idle port costs no
// wake-ups; ClosePort's signal ends the wait, and cannot be lost (links/WakeUp.h).
void SerialLink::ReadUntilStopped(SerialOpening& opening) {
    std::array<uint8_t, kReadChunk> bytes;
    for (;;) {
        size_t got = 0;
        {
            std::lock_guard lock(opening.io);
            if (opening.stop) return;
            SerialPort::Ready ready = SerialPort::Ready::Idle;
            if (!opening.port->WaitInput(opening.wake, SerialPort::kNoTimeLimit, ready).Ok())
                return;
            if (opening.stop || ready == SerialPort::Ready::Woken) return;
            // A device that vanished (unplugged adapter) ends its reader; the port stays
            // open until the next Restart or Release closes it.
            if (ready == SerialPort::Ready::Hangup) return;
            if (ready == SerialPort::Ready::Input &&
                !opening.port->Read(bytes.data(), bytes.size(), got).Ok()) {
                return;
            }
        }
        if (got > 0) HandOverBytes(opening, bytes.data(), got);
    }
}

// The hand-over rule of links/HandOver.h. The window's handler empties the buffer while this
// thread waits in the synchronous send.
void SerialLink::HandOverBytes(const SerialOpening& opening, const uint8_t* bytes, std::size_t n) {
    std::lock_guard turn(handOverTurn_);
    if (opening.stop) return;
    buffer_.Append(bytes, n);
    if (buffer_.AlignFrame(opening.protocol)) windows_.Send(kMainCaption, WM_SERIAL_DATA, 0, 0);
}
