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
#include "platform/Messages.h"
#include "platform/Sleeper.h"
#include "platform/WindowSystem.h"
#include "protocol/Commands.h"
#include "protocol/LinkFaults.h"
#include "protocol/ReceiveBuffer.h"

// One opening of the port. The UI thread stops it and closes its descriptor; its reader
// uses the descriptor only while holding io and after seeing stop still clear, so it never
// touches a closed descriptor, nor a reused one that happens to carry the same number.
struct SerialOpening {
    SerialOpening(std::string portName, int portFd) : name(std::move(portName)), fd(portFd) {}

    const std::string name;  // "/dev/ttyUSB0 (COM5)", for the log
    const int fd;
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
                       WindowSystem& windows, LinkFaultSink& faults, Sleeper& sleeper, SerialOs& os,
                       Log& log)
    : settings_(settings),
      profile_(profile),
      buffer_(buffer),
      windows_(windows),
      faults_(faults),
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
    int fd = -1;
    if (const SysResult opened = os_.Open(device, fd); !opened.Ok())
        return StartFailed("cannot open " + name + ": " + opened.Reason(), opened);
    port_ = std::make_shared<SerialOpening>(name, fd);
    port_->protocol = ProtocolOf(settings_);
    if (const SysResult configured = os_.Configure(fd, settings_.BaudRate); !configured.Ok()) {
        return StartFailed("cannot configure " + name + " for " +
                               std::to_string(settings_.BaudRate) + " bit/s: " + configured.Text(),
                           configured);
    }
    if (!port_->wake.Made().Ok())
        return StartFailed("cannot wait on " + name + ": " + port_->wake.Made().Text(),
                           port_->wake.Made());
    return true;
}

bool SerialLink::Restart() {
    if (settings_.ComPort == 0 || settings_.BaudRate == 0) {
        log_.Warn(LogArea::Serial, "port settings not usable: COM" +
                                       std::to_string(settings_.ComPort) + " at " +
                                       std::to_string(settings_.BaudRate) + " bit/s");
        faults_.Report(LinkFault::PortSettings, SysResult::Failed("settings", EINVAL));
        return false;
    }
    ClosePort();
    sleeper_.Sleep(kSettleDelay);
    if (!OpenPort() || !StartReader()) {
        faults_.Report(LinkFault::PortStart, startFailure_);
        return false;
    }
    return true;
}

void SerialLink::Release() { ClosePort(); }

void SerialLink::WriteFrame(const WireFrame& frame) {
    if (!port_) return;
    const int fd = port_->fd;
    std::optional<SysResult> restored;
    const std::optional<NotSent> notSent = SendFrame(fd, frame, restored);
    // A dropped frame must not trail out once the converter is back in receive; if even the
    // discard fails there is nothing more to do than report the port.
    if (notSent) static_cast<void>(os_.DiscardOutput(fd));
    // Back to receive on every path, so the converter is never left transmitting.
    if (!restored) restored = RtsHandled(os_.SetRts(fd));
    if (notSent) {
        ReportWriteFault("frame not sent on " + port_->name + ": " + notSent->text, notSent->cause);
    } else if (!restored->Ok()) {
        ReportWriteFault("cannot return " + port_->name + " to receive: " + restored->Text(),
                         *restored);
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
std::optional<SerialLink::NotSent> SerialLink::SendFrame(int fd, const WireFrame& frame,
                                                         std::optional<SysResult>& restored) {
    if (const SysResult cleared = RtsHandled(os_.ClearRts(fd)); !cleared.Ok())
        return NotSent{cleared, cleared.Text()};
    const auto bytes = frame.Bytes();
    size_t written = 0;
    if (const SysResult wrote = os_.Write(fd, bytes.data(), bytes.size(), written); !wrote.Ok())
        return NotSent{wrote, wrote.Text()};
    if (written != bytes.size()) {
        return NotSent{SysResult::Failed("write", EIO), "write: " + std::to_string(written) +
                                                            " of " + std::to_string(bytes.size()) +
                                                            " bytes taken"};
    }
    if (const SysResult drained = os_.Drain(fd, drainBound_); !drained.Ok())
        return NotSent{drained, drained.Text()};
    // A camera answers a position query at once: the pause after it is spent listening.
    if (IsPositionQuery(frame)) restored = RtsHandled(os_.SetRts(fd));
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
    static_cast<void>(os_.Close(opening->fd));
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
        return StartFailed("cannot start the reader of " + opening->name + ": " + notStarted.Text(),
                           notStarted);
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

bool SerialLink::StartFailed(const std::string& line, const SysResult& cause) {
    log_.Warn(LogArea::Serial, line);
    startFailure_ = cause;
    return false;
}

void SerialLink::ReportWriteFault(const std::string& line, const SysResult& cause) {
    log_.Warn(LogArea::Serial, line);
    faults_.Report(LinkFault::PortWrite, cause);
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
            SerialOs::Ready ready = SerialOs::Ready::Idle;
            if (!os_.WaitInput(opening.fd, opening.wake, SerialOs::kNoTimeLimit, ready).Ok())
                return;
            if (opening.stop || ready == SerialOs::Ready::Woken) return;
            // A device that vanished (unplugged adapter) ends its reader; the port stays
            // open until the next Restart or Release closes it.
            if (ready == SerialOs::Ready::Hangup) return;
            if (ready == SerialOs::Ready::Input &&
                !os_.Read(opening.fd, bytes.data(), bytes.size(), got).Ok()) {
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
