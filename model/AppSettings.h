#pragma once
// All settings, persisted in the profile section "Settings". Addresses are IPv4 in network
// byte order.
#include <array>
#include <cstdint>
#include <string>

inline constexpr int kEndpointCount = 8;

struct AppSettings {
    uint32_t IPMask = 0;
    int32_t IPPort = 0;
    std::array<uint32_t, kEndpointCount> IPAddress{};
    std::array<std::string, kEndpointCount> StringNum;
    int32_t BaudRate = 0;
    int32_t Protocol = 0;
    int32_t ComPort = 0;
    int32_t FlagCom = 0;
    int32_t FlagLan = 0;
    uint8_t Hue = 0;
    uint8_t exitHue = 0;
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t baudClass = 0;  // BaudRate's index in the dialog's rate list; not stored
    bool operator==(const AppSettings&) const = default;
};

// Profile value name of group N (1-based): "IPAddress", "IPAddress2" ... "IPAddress8".
std::string NumberedName(const char* base, int n);

// Index in the rate list: 1 for 4800, 2 for 9600, 3 for 57600, 0 for anything else.
int32_t BaudClassOf(int32_t baudRate);
// Rate of a list index: 2400, 4800, 9600, 57600; 2400 for any other index.
int32_t BaudRateOfClass(int32_t baudClass);
