#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>

#include "links/posix/BoundedDrain.h"
#include "links/posix/PosixSerialOs.h"

namespace {

// 0 for a call that succeeded, errno for one that returned -1.
int ErrorOf(long result) { return result < 0 ? errno : 0; }

int ModemLines(int fd, unsigned long request, int lines) {
    return ErrorOf(ioctl(fd, request, &lines));
}

// The settings that must have stuck for the line to work as 8N1 without flow control.
bool LineSettingsHeld(const termios& wanted, const termios& actual, speed_t speed) {
    constexpr tcflag_t kLineBits = CSIZE | PARENB | CSTOPB | CRTSCTS | CLOCAL | CREAD;
    return (actual.c_cflag & kLineBits) == (wanted.c_cflag & kLineBits) &&
           (actual.c_iflag & (IXON | IXOFF)) == 0 && cfgetospeed(&actual) == speed &&
           cfgetispeed(&actual) == speed;
}

}  // namespace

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

int PosixSerialOs::Open(const std::string& path, int& fd) {
    const int opened = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) return errno;
    if (ioctl(opened, TIOCEXCL) < 0) {
        const int error = errno;
        close(opened);  // the open already failed; its close result adds nothing
        return error;
    }
    fd = opened;
    return 0;
}

int PosixSerialOs::Configure(int fd, int32_t baudRate) {
    const std::optional<speed_t> speed = SpeedOf(baudRate);
    if (!speed) return EINVAL;
    termios line{};
    if (tcgetattr(fd, &line) < 0) return errno;
    cfmakeraw(&line);
    line.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
    line.c_cflag |= CS8 | CLOCAL | CREAD;
    line.c_iflag &= ~(IXON | IXOFF | IXANY);
    line.c_cc[VMIN] = 0;
    line.c_cc[VTIME] = 0;
    if (cfsetispeed(&line, *speed) < 0 || cfsetospeed(&line, *speed) < 0) return errno;
    if (tcsetattr(fd, TCSANOW, &line) < 0) return errno;
    // tcsetattr succeeds when any one change was made: read back what the driver kept.
    termios actual{};
    if (tcgetattr(fd, &actual) < 0) return errno;
    return LineSettingsHeld(line, actual, *speed) ? 0 : EINVAL;
}

int PosixSerialOs::ClearRts(int fd) { return ModemLines(fd, TIOCMBIC, TIOCM_RTS); }

int PosixSerialOs::SetRts(int fd) { return ModemLines(fd, TIOCMBIS, TIOCM_RTS); }

int PosixSerialOs::Write(int fd, const uint8_t* bytes, size_t n, size_t& written) {
    ssize_t result;
    do {
        result = write(fd, bytes, n);
    } while (result < 0 && errno == EINTR);
    if (result < 0) return errno;
    written = static_cast<size_t>(result);
    return 0;
}

int PosixSerialOs::Drain(int fd, std::chrono::milliseconds bound) {
    return BoundedDrain(fd, bound);
}

int PosixSerialOs::DiscardOutput(int fd) { return ErrorOf(tcflush(fd, TCOFLUSH)); }

int PosixSerialOs::Close(int fd) {
    // Give up exclusive use first: the tty may stay open elsewhere and be reopened.
    const int released = ErrorOf(ioctl(fd, TIOCNXCL));
    // close is not retried: the descriptor is gone whatever it returns.
    const int closed = ErrorOf(close(fd));
    return closed != 0 ? closed : released;
}

int PosixSerialOs::OpenWake(int& wakeFd) {
    const int opened = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (opened < 0) return errno;
    wakeFd = opened;
    return 0;
}

int PosixSerialOs::Wake(int wakeFd) {
    const uint64_t one = 1;
    ssize_t result;
    do {
        result = write(wakeFd, &one, sizeof one);
    } while (result < 0 && errno == EINTR);
    // EAGAIN: the counter is already at its limit, so the descriptor is readable anyway.
    if (result < 0 && errno != EAGAIN) return errno;
    return 0;
}

int PosixSerialOs::CloseWake(int wakeFd) { return ErrorOf(close(wakeFd)); }

int PosixSerialOs::WaitInput(int fd, int wakeFd, std::chrono::milliseconds bound, Ready& ready) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const int result = poll(fds, 2, static_cast<int>(bound.count()));
    if (result < 0 && errno == EINTR) {
        ready = Ready::Idle;
        return 0;
    }
    if (result < 0) return errno;
    if (result == 0) {
        ready = Ready::Idle;
    } else if (fds[1].revents != 0) {
        ready = Ready::Woken;
    } else if (fds[0].revents & POLLIN) {
        ready = Ready::Input;  // also with a hang-up: pending bytes are read first
    } else {
        ready = Ready::Hangup;  // POLLHUP, POLLERR or POLLNVAL without input
    }
    return 0;
}

int PosixSerialOs::Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) {
    ssize_t result;
    do {
        result = read(fd, bytes, capacity);
    } while (result < 0 && errno == EINTR);
    got = 0;
    if (result < 0) return errno == EAGAIN ? 0 : errno;
    if (result == 0) return ENODEV;  // a tty reads end of file once it has been hung up
    got = static_cast<size_t>(result);
    return 0;
}

std::unique_ptr<SerialOs> MakeSystemSerialOs() { return std::make_unique<PosixSerialOs>(); }
