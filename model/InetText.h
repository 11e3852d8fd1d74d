#pragma once
// Dotted IPv4 text to and from network byte order, with inet_addr / inet_ntoa semantics:
// one to four parts, decimal, octal or hexadecimal; 255.255.255.255 for text that is not one.
#include <cstdint>
#include <string>
#include <string_view>

uint32_t InetAddr(std::string_view text);
std::string InetNtoa(uint32_t networkOrder);
uint32_t HostToNet32(uint32_t value);
inline uint32_t NetToHost32(uint32_t value) { return HostToNet32(value); }
