#include "links/linux/PosixSerialPort.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "links/linux/PortDrainer.h"
#include "links/linux/SerialSpeed.h"
#include "links/linux/SysCalls.h"
#include "links/linux/WaitOrWake.h"

namespace {

// The settings that must have stuck for the line to work as 8N1 without flow control.
bool LineSettingsHeld(const termios& wanted, const termios& actual, speed_t speed) {
    constexpr tcflag_t kLineBits = CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD;
    return (actual.c_cflag & kLineBits) == (wanted.c_cflag & kLineBits) &&
           (actual.c_iflag & (IXON | IXOFF)) == 0 && cfgetospeed(&actual) == speed &&
           cfgetispeed(&actual) == speed;
}

}  // namespace

PosixSerialPort::PosixSerialPort(UniqueFd fd) : fd_(std::move(fd)) {}

PosixSerialPort::~PosixSerialPort() { static_cast<void>(Close()); }

SysResult PosixSerialPort::Configure(int32_t baudRate) {
    const std::optional<speed_t> speed = SpeedOf(baudRate);
    if (!speed) return SysResult::Failed("cfsetspeed", EINVAL);
    const int fd = fd_.Get();
    termios line{};
    if (tcgetattr(fd, &line) < 0) return LastError("tcgetattr");
    cfmakeraw(&line);
    line.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    line.c_cflag |= CS8 | CLOCAL | CREAD;
    line.c_iflag &= ~(IXON | IXOFF | IXANY);
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    if (cfsetispeed(&line, *speed) < 0 || cfsetospeed(&line, *speed) < 0)
        return LastError("cfsetspeed");
    if (tcsetattr(fd, TCSANOW, &line) < 0) return LastError("tcsetattr");
    // tcsetattr succeeds when any one change was made: read back what the driver kept.
    termios actual{};
    if (tcgetattr(fd, &actual) < 0) return LastError("tcgetattr");
    return LineSettingsHeld(line, actual, *speed) ? SysResult{}
                                                  : SysResult::Failed("tcsetattr", EINVAL);
}

SysResult PosixSerialPort::ModemLines(unsigned long request, const char* call) {
    int lines = TIOCM_RTS;
    return Checked(ioctl(fd_.Get(), request, &lines), call);
}

SysResult PosixSerialPort::ClearRts() { return ModemLines(TIOCMBIC, "TIOCMBIC"); }

SysResult PosixSerialPort::SetRts() { return ModemLines(TIOCMBIS, "TIOCMBIS"); }

SysResult PosixSerialPort::Write(const uint8_t* bytes, size_t n, size_t& written) {
    const ssize_t result = RetryOnInterrupt([&] { return write(fd_.Get(), bytes, n); });
    if (result < 0) return LastError("write");
    written = static_cast<size_t>(result);
    return {};
}

SysResult PosixSerialPort::Drain(std::chrono::milliseconds bound) {
    if (!drainer_) drainer_ = std::make_unique<PortDrainer>(fd_.Get());
    return drainer_->Drain(bound);
}

SysResult PosixSerialPort::DiscardOutput() {
    return Checked(tcflush(fd_.Get(), TCOFLUSH), "tcflush");
}

SysResult PosixSerialPort::WaitInput(const WakeUp& wake, std::chrono::milliseconds bound,
                                     Ready& ready) {
    return WaitOrWake(fd_.Get(), wake, bound, ready);
}

SysResult PosixSerialPort::Read(uint8_t* bytes, size_t capacity, size_t& got) {
    const ssize_t result = RetryOnInterrupt([&] { return read(fd_.Get(), bytes, capacity); });
    got = 0;
    if (result < 0) return errno == EAGAIN ? SysResult{} : LastError("read");
    // A tty reads end of file once it has been hung up.
    if (result == 0) return SysResult::Failed("read", ENODEV);
    got = static_cast<size_t>(result);
    return {};
}

SysResult PosixSerialPort::Close() {
    if (!fd_.Valid()) return {};
    drainer_.reset();  // ends its helper before the number can be reused
    // Give up exclusive use first: the tty may stay open elsewhere and be reopened.
    const SysResult released = Checked(ioctl(fd_.Get(), TIOCNXCL), "TIOCNXCL");
    // close is not retried: the descriptor is gone whatever it returns.
    const SysResult closed = Checked(close(fd_.Release()), "close");
    return closed.Ok() ? released : closed;
}
