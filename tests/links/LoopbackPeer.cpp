#include "LoopbackPeer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "links/posix/Ipv4Address.h"

namespace {

constexpr int kReceiveTimeoutMs = 5000;

}  // namespace

uint32_t Loopback(int last) { return htonl(0x7F000000u | static_cast<uint32_t>(last)); }

uint16_t FreeUdpPort() {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    EXPECT_GE(fd, 0);
    sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), 0);
    socklen_t length = sizeof addr;
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length), 0);
    ::close(fd);
    return ntohs(addr.sin_port);
}

LoopbackPeer::LoopbackPeer(int last, uint16_t port)
    : fd_(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in addr = Ipv4Address(Loopback(last), port);
    bound_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    EXPECT_TRUE(bound_) << "cannot bind 127.0.0." << last << ":" << port;
}

LoopbackPeer::~LoopbackPeer() {
    if (fd_ >= 0) ::close(fd_);
}

void LoopbackPeer::SendTo(const Bytes& datagram, uint32_t address, uint16_t port) {
    const sockaddr_in to = Ipv4Address(address, port);
    const ssize_t sent = ::sendto(fd_, datagram.data(), datagram.size(), 0,
                                  reinterpret_cast<const sockaddr*>(&to), sizeof to);
    EXPECT_EQ(sent, static_cast<ssize_t>(datagram.size()));
}

std::optional<Bytes> LoopbackPeer::Receive() {
    pollfd pfd{fd_, POLLIN, 0};
    if (::poll(&pfd, 1, kReceiveTimeoutMs) != 1) return std::nullopt;
    Bytes datagram(65536);
    const ssize_t length = ::recv(fd_, datagram.data(), datagram.size(), 0);
    if (length < 0) return std::nullopt;
    datagram.resize(static_cast<size_t>(length));
    return datagram;
}
