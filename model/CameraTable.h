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

enum class CameraKind : uint8_t { PelcoD, PelcoP, Onvif, Visca };

// A serial line of its own: a device path ("/dev/ttyUSB1") or a COM name ("COM3", which the
// section "Ports" may name a device for), its rate, and whether RTS turns the RS-485 converter.
struct SerialLineConfig {
    std::string port;
    int32_t baudRate = 9600;
    bool rtsDirection = true;
    bool operator==(const SerialLineConfig&) const = default;
};

// A UDP endpoint of its own: IPv4 in network byte order and the port in host order.
struct UdpLineConfig {
    uint32_t address = 0;
    uint16_t port = 0;
    bool operator==(const UdpLineConfig&) const = default;
};

using CameraLinkConfig = std::variant<SerialLineConfig, UdpLineConfig>;

inline constexpr int kTableFirstNumber = 1;
inline constexpr int kTableLastNumber = 64;
inline constexpr int kWireAddressFirst = 1;
inline constexpr int kWireAddressLast = 255;

// How a VISCA camera is reached: VISCA over IP (the 8-byte header), raw VISCA on UDP or on TCP
// (the link is then the UdpLineConfig's address and port), or a serial line (the SerialLineConfig's
// port and rate; its RTS setting is not used).
enum class ViscaTransport : uint8_t { IpHeader, RawUdp, RawTcp, Serial };

inline constexpr uint16_t kViscaIpPort = 52381;
inline constexpr uint16_t kViscaRawUdpPort = 1259;
inline constexpr uint16_t kViscaRawTcpPort = 5678;
inline constexpr int kViscaSerialAddressLast = 7;
inline constexpr int kViscaTopSpeedLast = 0x18;
inline constexpr int kViscaPresetCountLast = 128;

// What a VISCA entry says beyond its link (the wire address is the camera's address: 1..7 on
// a serial line, 1 over IP). Unused by the other kinds.
struct ViscaEntrySettings {
    ViscaTransport transport = ViscaTransport::IpHeader;
    bool sequenceAlwaysZero = false;  // for cameras that refuse a counting sequence number
    int topPan = 0x18;
    int topTilt = 0x14;
    bool invertPan = false;
    bool invertTilt = false;
    int firstPreset = 1;  // the panel's preset N is the camera's memory N - firstPreset
    int presetCount = 16;
    bool repliesOn52381 = false;  // the local port is the system's choice unless this is set
    bool operator==(const ViscaEntrySettings&) const = default;
};

// The port a VISCA transport listens on by default.
uint16_t ViscaDefaultPort(ViscaTransport transport);
// The rates a VISCA serial line may run at.
bool IsViscaRate(int32_t baudRate);

struct CameraEntry {
    int number = 0;  // the device number 1..64
    std::string name;
    CameraKind kind = CameraKind::PelcoD;
    CameraLinkConfig link;
    // The camera's address on the wire 1..255, sent as its dialect sends it (Pelco P: less one).
    int wireAddress = 0;
    // The held move's renewal and the stop's method and check.
    HoldSettings hold{};
    ViscaEntrySettings visca;  // kind Visca only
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
    NoPort,         // a serial line without a port
    NoEndpoint,     // a UDP link without an address or port
    BadRate,        // a serial rate the lines cannot run
    PanelsOwnLine,  // the configured "ComPort" (the configuration dialog's line)
    // A VISCA camera's own checks, apart from the others.
    ViscaAddressOutOfRange,  // 1..7 on a serial line, 1 over IP
    ViscaTopSpeedOutOfRange,
    ViscaPresetsOutOfRange,  // the first preset 0 or 1, the count 1..128
    ViscaPortShared,         // a serial port another entry of the table names as well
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
