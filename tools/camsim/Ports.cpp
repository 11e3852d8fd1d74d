#include "Ports.h"

#include "links/posix/PosixSerialOs.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

std::string Failure(const std::string& what) { return what + ": " + std::strerror(errno); }

// Raw 8N1 without flow control, reads return what has come.
bool MakeRaw(int fd, std::optional<speed_t> speed, const std::string& name, std::string* error) {
    termios tio{};
    if (tcgetattr(fd, &tio) != 0) {
        *error = Failure(name + ": not a serial line");
        return false;
    }
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD | CS8;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    if (speed && (cfsetispeed(&tio, *speed) != 0 || cfsetospeed(&tio, *speed) != 0)) {
        *error = Failure(name + ": cannot set the bit rate");
        return false;
    }
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        *error = Failure(name + ": cannot set the line");
        return false;
    }
    return true;
}

}  // namespace

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
    if (this != &other) {
        UniqueFd old(std::exchange(fd_, other.Release()));
    }
    return *this;
}

UniqueFd::~UniqueFd() {
    // Nothing useful can be done about a failed close at this point.
    if (fd_ >= 0) (void)close(fd_);
}

int UniqueFd::Release() { return std::exchange(fd_, -1); }

std::string EndpointText(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) return "?";
    return std::string(text) + ":" + std::to_string(ntohs(address.sin_port));
}

std::optional<sockaddr_in> MakeEndpoint(const std::string& address, uint16_t port) {
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    if (inet_pton(AF_INET, address.c_str(), &endpoint.sin_addr) != 1) return std::nullopt;
    return endpoint;
}

std::optional<UniqueFd> OpenUdpSender(std::string* error) {
    UniqueFd fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (fd.Get() < 0) {
        *error = Failure("udp socket");
        return std::nullopt;
    }
    return fd;
}

std::optional<UdpPort> OpenUdp(const std::string& address, uint16_t port, std::string* error) {
    const std::string name = "udp " + address + ":" + std::to_string(port);
    const auto endpoint = MakeEndpoint(address, port);
    if (!endpoint) {
        *error = name + ": not an IPv4 address";
        return std::nullopt;
    }
    auto fd = OpenUdpSender(error);
    if (!fd) return std::nullopt;
    UdpPort udp{std::move(*fd), *endpoint};
    if (bind(udp.fd.Get(), reinterpret_cast<const sockaddr*>(&udp.bound), sizeof udp.bound) != 0) {
        *error = Failure(name);
        return std::nullopt;
    }
    socklen_t length = sizeof udp.bound;
    if (getsockname(udp.fd.Get(), reinterpret_cast<sockaddr*>(&udp.bound), &length) != 0) {
        *error = Failure(name);
        return std::nullopt;
    }
    return udp;
}

std::optional<UniqueFd> OpenSerial(const std::string& path, int baud, std::string* error) {
    const auto speed = SpeedOf(baud);
    if (!speed) {
        *error = path + ": unsupported bit rate " + std::to_string(baud);
        return std::nullopt;
    }
    UniqueFd fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0) {
        *error = Failure(path);
        return std::nullopt;
    }
    if (!MakeRaw(fd.Get(), speed, path, error)) return std::nullopt;
    return fd;
}

std::optional<PtyPort> OpenPty(std::string* error) {
    PtyPort pty;
    pty.master = UniqueFd(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (pty.master.Get() < 0) {
        *error = Failure("pty");
        return std::nullopt;
    }
    if (grantpt(pty.master.Get()) != 0 || unlockpt(pty.master.Get()) != 0) {
        *error = Failure("pty");
        return std::nullopt;
    }
    const char* path = ptsname(pty.master.Get());
    if (!path) {
        *error = Failure("pty");
        return std::nullopt;
    }
    pty.slavePath = path;
    pty.slave = UniqueFd(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (pty.slave.Get() < 0) {
        *error = Failure(pty.slavePath);
        return std::nullopt;
    }
    // The opener's bytes must pass unchanged: no echo, no line editing, no CR/LF mapping.
    if (!MakeRaw(pty.slave.Get(), std::nullopt, pty.slavePath, error)) return std::nullopt;
    const int flags = fcntl(pty.master.Get(), F_GETFL);
    if (flags < 0 || fcntl(pty.master.Get(), F_SETFL, flags | O_NONBLOCK) != 0) {
        *error = Failure("pty");
        return std::nullopt;
    }
    return pty;
}
