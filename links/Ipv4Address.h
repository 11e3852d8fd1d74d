#pragma once
// An IPv4 socket address from an address in network byte order and a port in host order. The
// caller includes its system's socket header first (netinet/in.h, winsock2.h), which defines
// sockaddr_in; each back-end defines the function over it.
#include <cstdint>

struct sockaddr_in;

sockaddr_in Ipv4Address(uint32_t address, uint16_t port);
