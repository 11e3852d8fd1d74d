/*
 * Plays the far end of a TCP connection on loopback. The constructor listens, Accept takes a
 * connection, and Send and Receive use that one until CloseClient or the next Accept drops it.
 * Failures come back as false or as a shorter text.
 */
#include "TcpPeer.h"

#include <algorithm>

#include "links/UdpSocket.h"
#include "support/HexText.h"

namespace {

// Limits each single wait; Receive waits anew for every piece.
constexpr int kBoundMs = 5000;

}  // namespace

TcpPeer::TcpPeer() {
    if (!StartSocketLibrary().Ok()) return;
    listener_ = OpenPeerStreamSocket();
    if (listener_ == kNoPeerSocket) return;
    sockaddr_in address = Ipv4Address(htonl(INADDR_LOOPBACK), 0);
    socklen_t length = sizeof address;
    // Bound to port 0, the system picks a free port, which getsockname reads back.
    ok_ = ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
          ::listen(listener_, 2) == 0 &&
          ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    port_ = ntohs(address.sin_port);
}

TcpPeer::~TcpPeer() {
    CloseClient();
    if (listener_ != kNoPeerSocket) ClosePeerSocket(listener_);
}

bool TcpPeer::Accept() {
    CloseClient();
    if (!WaitReadable(listener_, kBoundMs)) return false;
    client_ = ::accept(listener_, nullptr, nullptr);
    return client_ != kNoPeerSocket;
}

void TcpPeer::CloseClient() {
    if (client_ != kNoPeerSocket) ClosePeerSocket(client_);
    client_ = kNoPeerSocket;
}

bool TcpPeer::Send(const std::vector<uint8_t>& bytes) {
    const long sent = ::send(client_, reinterpret_cast<const char*>(bytes.data()),
                             static_cast<int>(bytes.size()), 0);
    return sent == static_cast<long>(bytes.size());
}

std::string TcpPeer::Receive(size_t n) {
    std::vector<uint8_t> got;
    while (got.size() < n && WaitReadable(client_, kBoundMs)) {
        char buffer[64];
        // Asks only for what is missing, so later bytes stay queued: for n = 100, 64 and then at
        // most 36.
        const auto r =
            ::recv(client_, buffer, static_cast<int>(std::min(sizeof buffer, n - got.size())), 0);
        // Zero means the other side closed; what came before is still returned.
        if (r <= 0) break;
        got.insert(got.end(), buffer, buffer + r);
    }
    return HexText(got.data(), got.size());
}
