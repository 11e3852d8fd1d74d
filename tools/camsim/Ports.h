#pragma once
// The descriptors the simulator listens on. Each opener returns the port, or what it was
// opening and the failed call's error.
#include <netinet/in.h>

#include <cstdint>
#include <optional>
#include <string>

#include "links/SysResult.h"
#include "links/linux/UniqueFd.h"

// Why an opener failed.
struct OpenFailure {
    std::string what;  // "udp 127.0.0.1:40000", "/dev/ttyUSB0: cannot set the line"
    SysResult cause;   // Ok() when no call failed (an address or a rate nothing can take)
    // "udp 127.0.0.1:40000: Address already in use".
    std::string Text() const { return cause.Ok() ? what : what + ": " + cause.Reason(); }
};

template <class T>
using Opened = SysValue<T, OpenFailure>;

struct UdpPort {
    UniqueFd fd;
    sockaddr_in bound{};  // the port actually bound (a request for port 0 gets a free one)
};

struct PtyPort {
    UniqueFd master;  // the simulator's end
    UniqueFd slave;   // held open so the line stays up between openers; raw mode
    std::string slavePath;
};

Opened<UdpPort> OpenUdp(const std::string& address, uint16_t port);
// A socket for sending only (replies to --reply-to when no UDP port is listened on).
Opened<UniqueFd> OpenUdpSender();
Opened<UniqueFd> OpenSerial(const std::string& path, int baud);
Opened<PtyPort> OpenPty();

// "127.0.0.1:40000".
std::string EndpointText(const sockaddr_in& address);
// Nothing unless the text is a dotted IPv4 address.
std::optional<sockaddr_in> MakeEndpoint(const std::string& address, uint16_t port);
