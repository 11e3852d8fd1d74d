#include "app/InetText.h"

#include <arpa/inet.h>
#include <netinet/in.h>

uint32_t InetAddr(std::string_view text) {
    // inet_addr reads up to a NUL, so it needs its own terminated copy; it answers
    // INADDR_NONE for anything that is not an address, which is the result wanted.
    const std::string terminated(text);
    return inet_addr(terminated.c_str());
}

std::string InetNtoa(uint32_t networkOrder) {
    in_addr address{};
    address.s_addr = networkOrder;
    char text[INET_ADDRSTRLEN] = {};
    if (inet_ntop(AF_INET, &address, text, sizeof text) == nullptr) return std::string();
    return text;
}

uint32_t HostToNet32(uint32_t value) { return htonl(value); }
