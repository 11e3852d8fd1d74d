#pragma once
// A TCP listener on 127.0.0.1 that plays a camera in the TCP link tests, with the one
// connection it accepted at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "SocketApi.h"

class TcpPeer {
public:
    // Listening on a free port; Ok() tells whether it could.
    TcpPeer();
    ~TcpPeer();
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    bool Ok() const { return ok_; }
    uint16_t Port() const { return port_; }
    // The next connection, within 5 s.
    bool Accept();
    void CloseClient();
    bool Send(const std::vector<uint8_t>& bytes);
    // Exactly n bytes within 5 s, as spaced hex; what came when they did not.
    std::string Receive(size_t n);

private:
    PeerSocket listener_ = kNoPeerSocket;
    PeerSocket client_ = kNoPeerSocket;
    uint16_t port_ = 0;
    bool ok_ = false;
};
