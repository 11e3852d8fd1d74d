#pragma once
// The socket calls of the loopback peers, as POSIX spells them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "links/Ipv4Address.h"

using PeerSocket = int;
inline constexpr PeerSocket kNoPeerSocket = -1;

inline PeerSocket OpenPeerSocket() { return ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0); }
inline PeerSocket OpenPeerStreamSocket() {
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}
inline void ClosePeerSocket(PeerSocket socket) { ::close(socket); }
// True when a datagram is there within timeoutMs.
inline bool WaitReadable(PeerSocket socket, int timeoutMs) {
    pollfd readable{socket, POLLIN, 0};
    return ::poll(&readable, 1, timeoutMs) == 1;
}
