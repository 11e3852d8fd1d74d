#include "links/SerialLink.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>

#include "links/SerialDevicePath.h"
#include "links/SerialOs.h"
#include "links/SerialTiming.h"
#include "model/AppSettings.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "platform/Sleeper.h"
#include "platform/WindowSystem.h"
#include "protocol/ReceiveBuffer.h"

// One opening of the port. The UI thread stops it and closes its descriptors; its reader
// uses them only while holding io and after seeing stop still clear, so it never touches a
// closed descriptor, nor a reused one that happens to carry the same number.
struct SerialOpening {
    int fd = -1;
    int wakeFd = -1;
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
bool NoModemLines(int error) { return error == ENOTTY || error == EINVAL; }

bool RtsHandled(int error) { return error == 0 || NoModemLines(error); }

}  // namespace

SerialLink::SerialLink(const AppSettings& settings, Profile& profile, ReceiveBuffer& buffer,
                       WindowSystem& windows, MessageBoxes& boxes, Sleeper& sleeper, SerialOs& os)
    : settings_(settings),
      profile_(profile),
      buffer_(buffer),
      windows_(windows),
      boxes_(boxes),
      sleeper_(sleeper),
      os_(os) {}

SerialLink::~SerialLink() { Shutdown(); }

bool SerialLink::OpenPort() {
    ClosePort();
    pacingDelay_ = PacingDelay(settings_.BaudRate);
    drainBound_ = DrainBound(settings_.BaudRate);
    int fd = -1;
    if (os_.Open(SerialDeviceFor(settings_.ComPort, profile_), fd) != 0) return false;
    port_ = std::make_shared<SerialOpening>();
    port_->fd = fd;
    port_->protocol = ProtocolOf(settings_);
    if (os_.Configure(fd, settings_.BaudRate) != 0) return false;
    return os_.OpenWake(port_->wakeFd) == 0;
}

bool SerialLink::Restart() {
    if (settings_.ComPort == 0 || settings_.BaudRate == 0) {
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
    const int fd = port_->fd;
    bool sent = false;
    const int cleared = os_.ClearRts(fd);
    if (RtsHandled(cleared)) {
        const auto bytes = frame.Bytes();
        size_t written = 0;
        sent = os_.Write(fd, bytes.data(), bytes.size(), written) == 0 && written == bytes.size() &&
               os_.Drain(fd, drainBound_) == 0;
        if (sent) sleeper_.Sleep(pacingDelay_);
    }
    // A dropped frame must not trail out once the converter is back in receive; if even the
    // discard fails there is nothing more to do than report the port.
    if (!sent) os_.DiscardOutput(fd);
    // Back to receive on every path, so the converter is never left transmitting.
    const bool restored = RtsHandled(os_.SetRts(fd));
    if (!sent || !restored) ShowPortError();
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

void SerialLink::ClosePort() {
    if (!port_) return;
    const std::shared_ptr<SerialOpening> opening = std::move(port_);  // leaves no port
    opening->stop = true;
    // The reader waits on the wake descriptor without a time limit, so an idle port costs no
    // wake-ups. Its signal cannot be lost: an eventfd write fails only on a bad descriptor,
    // and a counter too full to add to is readable already.
    if (opening->wakeFd >= 0) os_.Wake(opening->wakeFd);
    std::lock_guard lock(opening->io);
    // Nothing is reported on release: a close that fails still gives up the descriptor.
    os_.Close(opening->fd);
    if (opening->wakeFd >= 0) os_.CloseWake(opening->wakeFd);
}

bool SerialLink::StartReader() {
    ReapEndedReaders();
    const std::shared_ptr<SerialOpening> opening = port_;
    try {
        opening->reader = std::thread([this, opening] {
            ReadUntilStopped(*opening);
            opening->ended = true;
        });
    } catch (const std::system_error&) {
        return false;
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

void SerialLink::ShowPortError() { boxes_.Show("Ошибка порта", kErrorCaption, BoxIcon::Error, ""); }

void SerialLink::ReadUntilStopped(SerialOpening& opening) {
    std::array<uint8_t, kReadChunk> bytes;
    for (;;) {
        size_t got = 0;
        {
            std::lock_guard lock(opening.io);
            if (opening.stop) return;
            SerialOs::Ready ready = SerialOs::Ready::Idle;
            if (os_.WaitInput(opening.fd, opening.wakeFd, SerialOs::kNoTimeLimit, ready) != 0)
                return;
            if (opening.stop || ready == SerialOs::Ready::Woken) return;
            // A device that vanished (unplugged adapter) ends its reader; the port stays
            // open until the next Restart or Release closes it.
            if (ready == SerialOs::Ready::Hangup) return;
            if (ready == SerialOs::Ready::Input &&
                os_.Read(opening.fd, bytes.data(), bytes.size(), got) != 0) {
                return;
            }
        }
        if (got > 0) HandOver(bytes.data(), got, opening.protocol);
    }
}

// The window's handler empties the buffer while this thread waits in the synchronous send.
void SerialLink::HandOver(const uint8_t* bytes, std::size_t n, FrameProtocol protocol) {
    buffer_.Append(bytes, n);
    if (buffer_.AlignFrame(protocol)) windows_.Send(kMainCaption, WM_SERIAL_DATA, 0, 0);
}
