/*
 * Gives the network tests real UDP sockets on loopback, with failures reported through gtest
 * expectations so that the test carries on. Every socket comes from one helper that starts the
 * socket library first. Addresses stay in network byte order throughout, while ports are in host
 * order at the interface.
 */
#include "LoopbackPeer.h"

#include <gtest/gtest.h>

#include "links/UdpSocket.h"

namespace {

constexpr int kReceiveTimeoutMs = 5000;

// The peers may make sockets before the link under test has started the library.
PeerSocket OpenStartedSocket() {
    EXPECT_TRUE(StartSocketLibrary().Ok());
    return OpenPeerSocket();
}

}  // namespace

// Loopback(4) is 0x7F000004 before the swap; a value above 255 would spill into the third octet.
uint32_t Loopback(int last) { return htonl(0x7F000000u | static_cast<uint32_t>(last)); }

// Binding to port 0 makes the system choose, and getsockname reads the choice back. The socket is
// closed before returning, so nothing reserves the port for the caller.
uint16_t FreeUdpPort() {
    const PeerSocket socket = OpenStartedSocket();
    EXPECT_NE(socket, kNoPeerSocket);
    sockaddr_in addr = Ipv4Address(htonl(INADDR_ANY), 0);
    socklen_t length = sizeof addr;
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    EXPECT_EQ(::getsockname(socket, reinterpret_cast<sockaddr*>(&addr), &length), 0);
    ClosePeerSocket(socket);
    return ntohs(addr.sin_port);
}

LoopbackPeer::LoopbackPeer(int last, uint16_t port) : socket_(OpenStartedSocket()) {
    const sockaddr_in addr = Ipv4Address(Loopback(last), port);
    bound_ = socket_ != kNoPeerSocket &&
             ::bind(socket_, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) == 0;
    EXPECT_TRUE(bound_) << "cannot bind 127.0.0." << last << ":" << port;
}

LoopbackPeer::~LoopbackPeer() {
    if (socket_ != kNoPeerSocket) ClosePeerSocket(socket_);
}

void LoopbackPeer::SendTo(const Bytes& datagram, uint32_t address, uint16_t port) {
    const sockaddr_in to = Ipv4Address(address, port);
    const auto sent = ::sendto(socket_, reinterpret_cast<const char*>(datagram.data()),
                               static_cast<int>(datagram.size()), 0,
                               reinterpret_cast<const sockaddr*>(&to), sizeof to);
    // Both sides are widened to signed so that a result of -1 compares as unequal.
    EXPECT_EQ(static_cast<int64_t>(sent), static_cast<int64_t>(datagram.size()));
}

std::optional<Bytes> LoopbackPeer::Receive() {
    if (!WaitReadable(socket_, kReceiveTimeoutMs)) return std::nullopt;
    // Larger than any UDP payload, so no datagram is cut.
    Bytes datagram(65536);
    sockaddr_in source{};
    socklen_t sourceLength = sizeof source;
    const auto length = ::recvfrom(socket_, reinterpret_cast<char*>(datagram.data()),
                                   static_cast<int>(datagram.size()), 0,
                                   reinterpret_cast<sockaddr*>(&source), &sourceLength);
    // Zero is an empty datagram and is returned as such.
    if (length < 0) return std::nullopt;
    lastSourcePort = ntohs(source.sin_port);
    datagram.resize(static_cast<size_t>(length));
    return datagram;
}
