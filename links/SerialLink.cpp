/*
 * Runs a serial line from settings check to joined reader threads. A restart closes the previous
 * opening, opens and configures the device, then starts a reader that shares the buffer and one
 * hand-over mutex with its predecessors, so an old hand-over and a new one never overlap. Frames
 * are written on the caller's thread, with RTS turned round each one and a pause after it. Closing
 * stops the current reader before the port goes, but its thread is joined only later, once it has
 * finished or at shutdown.
 */
#include "links/SerialLink.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>

#include "links/SerialDevicePath.h"
#include "links/SerialInput.h"
#include "links/SerialOs.h"
#include "links/SerialTiming.h"
#include "model/AppSettings.h"
#include "platform/Log.h"
#include "platform/Messages.h"
#include "platform/Sleeper.h"
#include "platform/WindowSystem.h"
#include "protocol/Commands.h"
#include "protocol/LinkFaults.h"
#include "protocol/ReceiveBuffer.h"

namespace {

constexpr std::chrono::milliseconds kSettleDelay{100};

// A port without modem lines (a pty, some adapters) refuses RTS; its bytes still go out.
SysResult RtsHandled(const SysResult& result) {
    // Both errors count as success, so a frame on such a port is neither dropped nor reported
    // because of RTS; other errors pass through unchanged.
    const bool noModemLines = result.error == ENOTTY || result.error == EINVAL;
    return noModemLines ? SysResult{} : result;
}

}  // namespace

SerialLink::SerialLink(const AppSettings& settings, Profile& profile, ReceiveBuffer& buffer,
                       WindowSystem& windows, LinkFaultSink& faults, Sleeper& sleeper, SerialOs& os,
                       Log& log, SerialLineOptions options)
    : settings_(settings),
      profile_(profile),
      buffer_(buffer),
      windows_(windows),
      faults_(faults),
      sleeper_(sleeper),
      os_(os),
      log_(log),
      options_(std::move(options)) {}

// Repeating an earlier Shutdown does no harm: by then there is no reader, no port and an empty
// list.
SerialLink::~SerialLink() { Shutdown(); }

bool SerialLink::OpenPort() {
    ClosePort();
    // Both times are fixed per opening: a baud rate changed in the settings affects neither until
    // the port is opened again.
    pacingDelay_ = PacingDelay(settings_.BaudRate);
    drainBound_ = DrainBound(settings_.BaudRate);
    const std::string device =
        options_.device.empty() ? SerialDeviceFor(settings_.ComPort, profile_) : options_.device;
    const std::string name = options_.device.empty()
                                 ? device + " (COM" + std::to_string(settings_.ComPort) + ")"
                                 : device;
    SysValue<std::unique_ptr<SerialPort>> opened = os_.Open(device);
    if (!opened.Ok())
        return StartFailed("cannot open " + name + ": " + opened.Error().Reason(), opened.Error());
    port_ = std::move(*opened);
    portName_ = name;
    if (const SysResult configured = port_->Configure(settings_.BaudRate); !configured.Ok()) {
        return StartFailed("cannot configure " + name + " for " +
                               std::to_string(settings_.BaudRate) + " bit/s: " + configured.Text(),
                           configured);
    }
    return true;
}

bool SerialLink::Restart() {
    // Checked before anything is closed, so unusable settings leave the current opening running.
    // COM port 0 passes when the options name a device, since the number is then not used to find
    // one.
    if ((settings_.ComPort == 0 && options_.device.empty()) || settings_.BaudRate == 0) {
        log_.Warn(LogArea::Serial, "port settings not usable: COM" +
                                       std::to_string(settings_.ComPort) + " at " +
                                       std::to_string(settings_.BaudRate) + " bit/s");
        faults_.Report(LinkFault::PortSettings, SysResult::Failed("settings", EINVAL));
        return false;
    }
    // Closed here, ahead of OpenPort's own close, so that the settling pause falls between giving
    // the old port up and opening the new one.
    ClosePort();
    sleeper_.Sleep(kSettleDelay);
    // A failed open skips the reader; startFailure_ holds the cause from whichever step failed.
    if (!OpenPort() || !StartReader()) {
        faults_.Report(LinkFault::PortStart, startFailure_);
        return false;
    }
    return true;
}

void SerialLink::Release() { ClosePort(); }

void SerialLink::WriteFrame(const WireFrame& frame) {
    if (!port_) return;
    SerialPort& port = *port_;
    // Stays empty unless SendFrame has already gone back to receive, which tells the code below
    // whether that is still to be done.
    std::optional<SysResult> restored;
    const std::optional<NotSent> notSent = SendFrame(port, frame, restored);
    // A dropped frame must not trail out once the converter is back in receive; if even the
    // discard fails there is nothing more to do than report the port.
    if (notSent) static_cast<void>(port.DiscardOutput());
    // Back to receive on every path, so the converter is never left transmitting.
    if (!restored) restored = ToReceive(port);
    // At most one fault per frame: when the frame did not go out, a failed return to receive is
    // not reported as well.
    if (notSent) {
        ReportWriteFault("frame not sent on " + portName_ + ": " + notSent->text, notSent->cause);
    } else if (!restored->Ok()) {
        ReportWriteFault("cannot return " + portName_ + " to receive: " + restored->Text(),
                         *restored);
    }
}

// The current reader is stopped and the port closed first; clearing the list then joins through
// the Reader destructors.
void SerialLink::Shutdown() {
    ClosePort();
    readers_.clear();  // joins
}

std::size_t SerialLink::ActiveReaders() const {
    return static_cast<std::size_t>(std::count_if(
        readers_.begin(), readers_.end(), [](const auto& reader) { return !reader->Finished(); }));
}

// RTS cleared, the frame written and drained, then the pacing pause.
std::optional<SerialLink::NotSent> SerialLink::SendFrame(SerialPort& port, const WireFrame& frame,
                                                         std::optional<SysResult>& restored) {
    if (const SysResult cleared = ToTransmit(port); !cleared.Ok())
        return NotSent{cleared, cleared.Text()};
    const auto bytes = frame.Bytes();
    size_t written = 0;
    if (const SysResult wrote = port.Write(bytes.data(), bytes.size(), written); !wrote.Ok())
        return NotSent{wrote, wrote.Text()};
    // A short write is a failure even though the call succeeded: 5 bytes taken of 7 gives EIO and
    // "write: 5 of 7 bytes taken".
    if (written != bytes.size()) {
        return NotSent{SysResult::Failed("write", EIO), "write: " + std::to_string(written) +
                                                            " of " + std::to_string(bytes.size()) +
                                                            " bytes taken"};
    }
    // RTS may rise only after the last byte has left the transmitter; switching the converter
    // earlier would cut off the end of the frame.
    if (const SysResult drained = port.Drain(drainBound_); !drained.Ok())
        return NotSent{drained, drained.Text()};
    // A camera answers a position query at once: the pause after it is spent listening.
    if (IsPositionQuery(frame)) restored = ToReceive(port);
    // Blocks the caller, which keeps the next frame at a distance. Frames that failed above return
    // without this pause.
    sleeper_.Sleep(pacingDelay_);
    return std::nullopt;
}

SysResult SerialLink::ToTransmit(SerialPort& port) const {
    return options_.rtsDirection ? RtsHandled(port.ClearRts()) : SysResult{};
}

SysResult SerialLink::ToReceive(SerialPort& port) const {
    return options_.rtsDirection ? RtsHandled(port.SetRts()) : SysResult{};
}

// The reader has let go of the port once stopped, so it is closed at once. Nothing is reported
// on release: a close that fails still gives the port up.
void SerialLink::ClosePort() {
    // SerialInput holds a plain reference to the port, so the reader must let go before the reset
    // below. The Reader object itself stays in readers_, as its thread may still be in a
    // hand-over.
    if (reader_) reader_->Stop();
    reader_ = nullptr;
    if (!port_) return;
    static_cast<void>(port_->Close());
    port_.reset();
}

// The reader frames the bytes by the protocol chosen as the port was opened.
bool SerialLink::StartReader() {
    ReapEndedReaders();
    auto reader = std::make_unique<Reader>(
        std::make_unique<SerialInput>(*port_, ProtocolOf(settings_), tap_,
                                      options_.device.empty() ? LineLink::Serial(settings_.ComPort)
                                                              : LineLink::Device(options_.device)),
        HandOver{buffer_, windows_, handOverTurn_},
        options_.message == 0 ? WM_SERIAL_DATA : options_.message, options_.wParam);
    // Without a wake-up Stop could not end the reader's unlimited wait, so no thread is started.
    if (!reader->Made().Ok())
        return StartFailed("cannot wait on " + portName_ + ": " + reader->Made().Text(),
                           reader->Made());
    if (const SysResult started = reader->Start(); !started.Ok())
        return StartFailed("cannot start the reader of " + portName_ + ": " + started.Text(),
                           started);
    // Taken before the move, which leaves the local pointer empty; readers_ is the owner.
    reader_ = reader.get();
    readers_.push_back(std::move(reader));
    return true;
}

// Erasing joins the thread, so only finished readers go. One still waiting for the UI thread to
// handle its message would deadlock with a join made from that thread.
void SerialLink::ReapEndedReaders() {
    std::erase_if(readers_, [](const auto& reader) { return reader->Finished(); });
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
