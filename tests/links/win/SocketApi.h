#pragma once
// The socket calls of the loopback peers, as Winsock spells them.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "links/Ipv4Address.h"

using PeerSocket = SOCKET;
inline constexpr PeerSocket kNoPeerSocket = INVALID_SOCKET;

inline PeerSocket OpenPeerSocket() { return ::socket(AF_INET, SOCK_DGRAM, 0); }
inline PeerSocket OpenPeerStreamSocket() { return ::socket(AF_INET, SOCK_STREAM, 0); }
inline void ClosePeerSocket(PeerSocket socket) { ::closesocket(socket); }
// True when a datagram is there within timeoutMs.
inline bool WaitReadable(PeerSocket socket, int timeoutMs) {
    WSAPOLLFD readable{socket, POLLRDNORM, 0};
    return ::WSAPoll(&readable, 1, timeoutMs) == 1;
}
