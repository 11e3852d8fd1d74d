/*
 * Builds an IPv4 socket address, converting only the port: address is already in network order.
 */
#include <arpa/inet.h>
#include <netinet/in.h>

#include "links/Ipv4Address.h"

sockaddr_in Ipv4Address(uint32_t address, uint16_t port) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = address;
    addr.sin_port = htons(port);
    return addr;
}
