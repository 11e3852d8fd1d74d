/*
 * Drives serial lines through termios, modem-control ioctls and poll, on descriptors the caller
 * holds between calls. Open hands out a non-blocking descriptor and Configure makes it a raw 8N1
 * line; writes, reads and waits then go straight to the system. The only state kept is a
 * mutex-guarded map from descriptor to drain helper, filled at a port's first Drain. A port has to
 * be closed through Close, since that also drops its map entry.
 */
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include "links/posix/PortDrainer.h"
#include "links/posix/PosixSerialOs.h"
#include "links/posix/SysCalls.h"
#include "links/posix/UniqueFd.h"
#include "links/posix/WaitOrWake.h"

namespace {

SysResult ModemLines(int fd, unsigned long request, int lines, const char* call) {
    return Checked(ioctl(fd, request, &lines), call);
}

// The settings that must have stuck for the line to work as 8N1 without flow control.
bool LineSettingsHeld(const termios& wanted, const termios& actual, speed_t speed) {
    constexpr tcflag_t kLineBits = CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD;
    // Only these bits and the two speeds decide: a driver that alters other flags passes, one that
    // keeps PARENB set fails.
    return (actual.c_cflag & kLineBits) == (wanted.c_cflag & kLineBits) &&
           (actual.c_iflag & (IXON | IXOFF)) == 0 && cfgetospeed(&actual) == speed &&
           cfgetispeed(&actual) == speed;
}

}  // namespace

// A rate outside the list, such as 14400, gives none, which Configure reports as EINVAL.
std::optional<speed_t> SpeedOf(int32_t baudRate) {
    switch (baudRate) {
        case 1200: return B1200;
        case 2400: return B2400;
        case 4800: return B4800;
        case 9600: return B9600;
        case 19200: return B19200;
        case 38400: return B38400;
        case 57600: return B57600;
        case 115200: return B115200;
        case 230400: return B230400;
        case 460800: return B460800;
        case 921600: return B921600;
        default: return std::nullopt;
    }
}

PosixSerialOs::PosixSerialOs() = default;

// Defaulted here, where PortDrainer is complete; the map's unique_ptr could not delete it from the
// header.
PosixSerialOs::~PosixSerialOs() = default;

SysResult PosixSerialOs::Open(const std::string& path, int& fd) {
    // O_NOCTTY keeps the port from becoming the controlling terminal, and O_NONBLOCK keeps open
    // from waiting for carrier.
    UniqueFd opened(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!opened.Valid()) return LastError("open");
    if (ioctl(opened.Get(), TIOCEXCL) < 0) return LastError("TIOCEXCL");
    fd = opened.Release();
    return {};
}

SysResult PosixSerialOs::Configure(int fd, int32_t baudRate) {
    const std::optional<speed_t> speed = SpeedOf(baudRate);
    // Refused before the line is touched, so an unknown rate leaves the old settings in force.
    if (!speed) return SysResult::Failed("cfsetspeed", EINVAL);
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

SysResult PosixSerialOs::ClearRts(int fd) {
    return ModemLines(fd, TIOCMBIC, TIOCM_RTS, "TIOCMBIC");
}

SysResult PosixSerialOs::SetRts(int fd) { return ModemLines(fd, TIOCMBIS, TIOCM_RTS, "TIOCMBIS"); }

SysResult PosixSerialOs::Write(int fd, const uint8_t* bytes, size_t n, size_t& written) {
    const ssize_t result = RetryOnInterrupt([&] { return write(fd, bytes, n); });
    if (result < 0) return LastError("write");
    // May be less than n, as the descriptor is non-blocking; the caller has to send the rest.
    written = static_cast<size_t>(result);
    return {};
}

SysResult PosixSerialOs::Drain(int fd, std::chrono::milliseconds bound) {
    // The mutex is released before the drain starts, so ports do not hold each other up. Close
    // must not run on the same fd meanwhile, as it destroys the drainer in use.
    return DrainerOf(fd).Drain(bound);
}

SysResult PosixSerialOs::DiscardOutput(int fd) { return Checked(tcflush(fd, TCOFLUSH), "tcflush"); }

SysResult PosixSerialOs::Close(int fd) {
    {
        std::lock_guard lock(drainersMutex_);
        drainers_.erase(fd);  // ends its helper before the number can be reused
    }
    // Give up exclusive use first: the tty may stay open elsewhere and be reopened.
    const SysResult released = Checked(ioctl(fd, TIOCNXCL), "TIOCNXCL");
    // close is not retried: the descriptor is gone whatever it returns.
    const SysResult closed = Checked(close(fd), "close");
    // A failed close outranks a failed TIOCNXCL; close runs either way, so fd must not be used
    // again.
    return closed.Ok() ? released : closed;
}

SysResult PosixSerialOs::WaitInput(int fd, const WakeUp& wake, std::chrono::milliseconds bound,
                                   Ready& ready) {
    return WaitOrWake(fd, wake, bound, ready);
}

SysResult PosixSerialOs::Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) {
    const ssize_t result = RetryOnInterrupt([&] { return read(fd, bytes, capacity); });
    got = 0;
    if (result < 0) return errno == EAGAIN ? SysResult{} : LastError("read");
    // A tty reads end of file once it has been hung up.
    if (result == 0) return SysResult::Failed("read", ENODEV);
    got = static_cast<size_t>(result);
    return {};
}

// The returned reference stays valid while other ports come and go, since each drainer is its own
// heap object, until Close erases its entry.
PortDrainer& PosixSerialOs::DrainerOf(int fd) {
    std::lock_guard lock(drainersMutex_);
    std::unique_ptr<PortDrainer>& drainer = drainers_[fd];
    if (!drainer) drainer = std::make_unique<PortDrainer>(fd);
    return *drainer;
}

std::unique_ptr<SerialOs> MakeSystemSerialOs() { return std::make_unique<PosixSerialOs>(); }
