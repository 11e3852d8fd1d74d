#pragma once
// The camera table: the cameras an operator set up one by one, each with its own kind and link.
// A device number the table does not list goes the configured way ("Protocol", "FlagCom" /
// "FlagLan", the endpoints, "ComPort"). ONVIF cameras are kept apart, in their own section, and
// reach the routes through the IP cameras; this table holds the kinds that send frames.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "model/HoldSettings.h"

enum class CameraKind : uint8_t { PelcoD, PelcoP, Onvif };

// A serial line of its own: a device path ("/dev/ttyUSB1") or a COM name ("COM3", which the
// section "Ports" may name a device for), its rate, and whether RTS turns the RS-485 converter.
struct SerialLineSpec {
    std::string port;
    int32_t baudRate = 9600;
    bool rtsDirection = true;
    bool operator==(const SerialLineSpec&) const = default;
};

// A UDP endpoint of its own: IPv4 in network byte order and the port in host order.
struct UdpLineSpec {
    uint32_t address = 0;
    uint16_t port = 0;
    bool operator==(const UdpLineSpec&) const = default;
};

using CameraLinkSpec = std::variant<SerialLineSpec, UdpLineSpec>;

inline constexpr int kTableFirstNumber = 1;
inline constexpr int kTableLastNumber = 64;
inline constexpr int kWireAddressFirst = 1;
inline constexpr int kWireAddressLast = 255;

struct CameraEntry {
    int number = 0;  // the device number 1..64
    std::string name;
    CameraKind kind = CameraKind::PelcoD;
    CameraLinkSpec link;
    // The camera's address on the wire 1..255, sent as its dialect sends it (Pelco P: less one).
    int wireAddress = 0;
    // The held move's renewal and the stop's method and check.
    HoldSettings hold{};
    bool operator==(const CameraEntry&) const = default;
};

struct CameraTable {
    std::vector<CameraEntry> entries;
    // The entry of that device number; null when the number goes another way.
    const CameraEntry* Find(int number) const;
    bool operator==(const CameraTable&) const = default;
};

// Why an entry cannot go into the table.
enum class CameraRefusal : uint8_t {
    NumberOutOfRange,
    NumberTaken,
    WireAddressOutOfRange,
    NoPort,        // a serial line without a port
    NoEndpoint,    // a UDP link without an address or port
    BadRate,       // a serial rate the lines cannot run
    PanelsOwnLine  // the configured "ComPort" (the configuration dialog's line)
};

// How the rules see the serial lines: the device a port text resolves to, and the panel's own.
struct SerialNames {
    // "COM3" through the section "Ports" or the system's name; a path stays as it is.
    std::function<std::string(const std::string& port)> resolve;
    std::string ownLine;  // the resolved device of "ComPort"; empty when none is configured
};

// The first reason the entry is refused when it replaces the entry at index `replacing` (none:
// when it is added).
std::optional<CameraRefusal> RefusalOf(const CameraTable& table, const CameraEntry& entry,
                                       std::optional<size_t> replacing, const SerialNames& names);

// The rates a table line may run at, as the configuration dialog lists them.
bool IsLineRate(int32_t baudRate);
