#pragma once
// Which network endpoint serves each device address 0..64.
#include <array>
#include <cstdint>
#include <string_view>

struct AppSettings;

inline constexpr int kMaxDeviceAddress = 64;

struct DeviceIpMap {
    // IPv4 in network byte order, indexed by device address.
    std::array<uint32_t, kMaxDeviceAddress + 1> entries{};
    uint32_t operator[](int address) const { return entries[static_cast<size_t>(address)]; }
};

// Rebuilds the whole table: every entry starts at endpoint 1, then groups 1..8 in order.
void BuildDeviceIpMap(DeviceIpMap& map, const AppSettings& settings);
// Assigns endpoint to every address that a group string such as "3,5,7-10" names.
void ApplyGroupString(DeviceIpMap& map, std::string_view text, uint32_t endpoint);
