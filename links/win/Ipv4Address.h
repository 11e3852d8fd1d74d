#pragma once
// An IPv4 socket address from an address in network byte order and a port in host order, as
// links/posix/Ipv4Address.h makes it from the POSIX headers.
#include <winsock2.h>

#include <cstdint>

inline sockaddr_in Ipv4Address(uint32_t address, uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = address;
    addr.sin_port = htons(port);
    return addr;
}
