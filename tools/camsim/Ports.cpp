/*
 * Opens the UDP, serial and pseudo-terminal descriptors and converts between address text and
 * sockaddr_in. Each opener builds its result step by step and returns an OpenFailure at the first
 * step that fails; descriptors already held in a UniqueFd are released on that early return.
 * OpenUdp starts from the plain socket of OpenUdpSender and binds it, while OpenSerial and OpenPty
 * both pass their line through MakeRaw.
 */
#include "Ports.h"

#include "links/linux/SerialSpeed.h"
#include "links/linux/SysCalls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <utility>

namespace {

// What was being opened, with the call that has just failed.
OpenFailure Failure(std::string what, const char* call) {
    return {std::move(what), LastError(call)};
}

// Raw 8N1 without flow control, reads return what has come. Nothing when it worked.
std::optional<OpenFailure> MakeRaw(int fd, std::optional<speed_t> speed, const std::string& name) {
    termios tio{};
    // Fails on anything that is not a terminal, so a path to an ordinary file is turned away here.
    // Reading the settings first keeps the fields not changed below.
    if (tcgetattr(fd, &tio) != 0) return Failure(name + ": not a serial line", "tcgetattr");
    cfmakeraw(&tio);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSTOPB | PARENB | CRTSCTS);
    tio.c_cflag |= CLOCAL | CREAD | CS8;
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    // A read is satisfied by a single byte, with no timer between bytes.
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
    // The pty passes no speed and keeps the rate it has.
    if (speed && (cfsetispeed(&tio, *speed) != 0 || cfsetospeed(&tio, *speed) != 0))
        return Failure(name + ": cannot set the bit rate", "cfsetspeed");
    if (tcsetattr(fd, TCSANOW, &tio) != 0)
        return Failure(name + ": cannot set the line", "tcsetattr");
    return std::nullopt;
}

}  // namespace

std::string EndpointText(const sockaddr_in& address) {
    char text[INET_ADDRSTRLEN] = {};
    if (!inet_ntop(AF_INET, &address.sin_addr, text, sizeof text)) return "?";
    return std::string(text) + ":" + std::to_string(ntohs(address.sin_port));
}

std::optional<sockaddr_in> MakeEndpoint(const std::string& address, uint16_t port) {
    sockaddr_in endpoint{};
    endpoint.sin_family = AF_INET;
    endpoint.sin_port = htons(port);
    // inet_pton gives 1 only for a well-formed address; 0 means the text did not parse.
    if (inet_pton(AF_INET, address.c_str(), &endpoint.sin_addr) != 1) return std::nullopt;
    return endpoint;
}

Opened<UniqueFd> OpenUdpSender() {
    UniqueFd fd(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!fd.Valid()) return Failure("udp socket", "socket");
    return fd;
}

Opened<UdpPort> OpenUdp(const std::string& address, uint16_t port) {
    const std::string name = "udp " + address + ":" + std::to_string(port);
    const auto endpoint = MakeEndpoint(address, port);
    if (!endpoint) return OpenFailure{name + ": not an IPv4 address", {}};
    auto fd = OpenUdpSender();
    if (!fd.Ok()) return fd.Error();
    UdpPort udp{std::move(*fd), *endpoint};
    // bound goes in as the requested endpoint and is overwritten by getsockname, so a request for
    // port 0 ends up holding the port the system chose.
    if (bind(udp.fd.Get(), reinterpret_cast<const sockaddr*>(&udp.bound), sizeof udp.bound) != 0)
        return Failure(name, "bind");
    socklen_t length = sizeof udp.bound;
    if (getsockname(udp.fd.Get(), reinterpret_cast<sockaddr*>(&udp.bound), &length) != 0)
        return Failure(name, "getsockname");
    return udp;
}

Opened<UniqueFd> OpenSerial(const std::string& path, int baud) {
    const auto speed = SpeedOf(baud);
    if (!speed) return OpenFailure{path + ": unsupported bit rate " + std::to_string(baud), {}};
    // O_NOCTTY keeps the device from becoming the controlling terminal. O_NONBLOCK keeps open from
    // waiting for a carrier, and stays set for later reads and writes.
    UniqueFd fd(open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) return Failure(path, "open");
    if (auto failure = MakeRaw(fd.Get(), speed, path)) return std::move(*failure);
    return fd;
}

Opened<PtyPort> OpenPty() {
    PtyPort pty;
    pty.master = UniqueFd(posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!pty.master.Valid()) return Failure("pty", "posix_openpt");
    if (grantpt(pty.master.Get()) != 0) return Failure("pty", "grantpt");
    // The slave can't be opened until it has been granted and unlocked.
    if (unlockpt(pty.master.Get()) != 0) return Failure("pty", "unlockpt");
    const char* path = ptsname(pty.master.Get());
    if (!path) return Failure("pty", "ptsname");
    // Copied at once, because ptsname may return a static buffer that a later call overwrites.
    pty.slavePath = path;
    // Without this descriptor, the last opener closing the slave would hang up the master, and the
    // simulator treats a failed serial read as fatal.
    pty.slave = UniqueFd(open(path, O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (!pty.slave.Valid()) return Failure(pty.slavePath, "open");
    // The opener's bytes must pass unchanged: no echo, no line editing, no CR/LF mapping.
    if (auto failure = MakeRaw(pty.slave.Get(), std::nullopt, pty.slavePath))
        return std::move(*failure);
    // Adds O_NONBLOCK to the flags already set instead of replacing them.
    const int flags = fcntl(pty.master.Get(), F_GETFL);
    if (flags < 0 || fcntl(pty.master.Get(), F_SETFL, flags | O_NONBLOCK) != 0)
        return Failure("pty", "fcntl");
    return pty;
}
