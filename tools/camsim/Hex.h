#pragma once
// Bytes as upper-case hex pairs separated by spaces ("FF 01 00").
#include <cstdint>
#include <span>
#include <string>

std::string HexBytes(std::span<const uint8_t> bytes);
std::string HexByte(uint8_t byte);
