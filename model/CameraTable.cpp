/*
 * Decides whether a camera entry may join the table, finds entries by device number and holds the
 * rate and port rules the VISCA and other links are checked against. RefusalOf takes the checks in
 * a fixed order and returns the first that fails: the device number, then the address and link by
 * the rules of the entry's kind, then the serial port against the other entries. Ports are
 * compared as resolved devices, so two names for one line count as the same. The table is read and
 * never changed here; storing an accepted entry is left to the caller.
 */
#include "model/CameraTable.h"

#include <algorithm>
#include <array>

// The pointer leads into the vector, so adding or removing entries can leave it dangling.
const CameraEntry* CameraTable::Find(int number) const {
    const auto found = std::ranges::find_if(
        entries, [number](const CameraEntry& e) { return e.number == number; });
    return found == entries.end() ? nullptr : &*found;
}

bool IsLineRate(int32_t baudRate) {
    constexpr std::array<int32_t, 4> kRates{2400, 4800, 9600, 57600};
    return std::ranges::find(kRates, baudRate) != kRates.end();
}

uint16_t ViscaDefaultPort(ViscaTransport transport) {
    switch (transport) {
        case ViscaTransport::IpHeader: return kViscaIpPort;
        case ViscaTransport::RawUdp: return kViscaRawUdpPort;
        case ViscaTransport::RawTcp: return kViscaRawTcpPort;
        case ViscaTransport::Serial: return 0;
    }
    // Reached only by a value outside the enumeration.
    return 0;
}

bool IsViscaRate(int32_t baudRate) { return baudRate == 9600 || baudRate == 38400; }

namespace {

// Empty for a UDP link; without a resolver the port text itself is the device.
std::string DeviceOf(const CameraLinkConfig& link, const SerialNames& names) {
    const auto* serial = std::get_if<SerialLineConfig>(&link);
    if (serial == nullptr) return {};
    return names.resolve ? names.resolve(serial->port) : serial->port;
}

std::optional<CameraRefusal> ViscaRefusal(const CameraEntry& entry, const SerialNames& names) {
    const ViscaEntrySettings& v = entry.visca;
    const bool serial = v.transport == ViscaTransport::Serial;
    if (entry.wireAddress < 1 || entry.wireAddress > (serial ? kViscaSerialAddressLast : 1))
        return CameraRefusal::ViscaAddressOutOfRange;
    if (v.topPan < 1 || v.topPan > kViscaTopSpeedLast || v.topTilt < 1 ||
        v.topTilt > kViscaTopSpeedLast)
        return CameraRefusal::ViscaTopSpeedOutOfRange;
    if ((v.firstPreset != 0 && v.firstPreset != 1) || v.presetCount < 1 ||
        v.presetCount > kViscaPresetCountLast)
        return CameraRefusal::ViscaPresetsOutOfRange;
    // The link must hold the type the transport needs: Serial with a UDP link gives NoPort, RawTcp
    // with a serial link NoEndpoint. Past this and the UDP return below, std::get finds a serial
    // line.
    if (serial != std::holds_alternative<SerialLineConfig>(entry.link))
        return serial ? CameraRefusal::NoPort : CameraRefusal::NoEndpoint;
    if (const auto* udp = std::get_if<UdpLineConfig>(&entry.link))
        return udp->address == 0 || udp->port == 0 ? std::optional(CameraRefusal::NoEndpoint)
                                                   : std::nullopt;
    if (std::get<SerialLineConfig>(entry.link).port.empty()) return CameraRefusal::NoPort;
    if (!IsViscaRate(std::get<SerialLineConfig>(entry.link).baudRate))
        return CameraRefusal::BadRate;
    const std::string device = DeviceOf(entry.link, names);
    if (!names.ownLine.empty() && device == names.ownLine) return CameraRefusal::PanelsOwnLine;
    return std::nullopt;
}

// A VISCA serial line has one camera on it here; no other entry may name its port.
bool SharesViscaPort(const CameraTable& table, const CameraEntry& entry,
                     std::optional<size_t> replacing, const SerialNames& names) {
    const std::string device = DeviceOf(entry.link, names);
    // UDP links all give an empty device; without this return, two of them would count as one
    // shared port.
    if (device.empty()) return false;
    for (size_t i = 0; i < table.entries.size(); ++i) {
        const CameraEntry& other = table.entries[i];
        // A pair matters when at least one side is VISCA, so two Pelco D entries may name the same
        // port. An empty `replacing` equals no index, so an added entry is compared with the whole
        // table.
        if (i == replacing || (other.kind != CameraKind::Visca && entry.kind != CameraKind::Visca))
            continue;
        if (DeviceOf(other.link, names) == device) return true;
    }
    return false;
}

std::optional<CameraRefusal> LinkRefusal(const CameraLinkConfig& link, const SerialNames& names) {
    if (const auto* udp = std::get_if<UdpLineConfig>(&link)) {
        if (udp->address == 0 || udp->port == 0) return CameraRefusal::NoEndpoint;
        return std::nullopt;
    }
    const auto& serial = std::get<SerialLineConfig>(link);
    if (serial.port.empty()) return CameraRefusal::NoPort;
    // The rates differ from VISCA's: 38400 is refused here and 2400 accepted, the reverse of
    // IsViscaRate.
    if (!IsLineRate(serial.baudRate)) return CameraRefusal::BadRate;
    const std::string device = names.resolve ? names.resolve(serial.port) : serial.port;
    if (!names.ownLine.empty() && device == names.ownLine) return CameraRefusal::PanelsOwnLine;
    return std::nullopt;
}

}  // namespace

std::optional<CameraRefusal> RefusalOf(const CameraTable& table, const CameraEntry& entry,
                                       std::optional<size_t> replacing, const SerialNames& names) {
    if (entry.number < kTableFirstNumber || entry.number > kTableLastNumber)
        return CameraRefusal::NumberOutOfRange;
    for (size_t i = 0; i < table.entries.size(); ++i) {
        // Skipping the replaced entry lets an edit keep its own number.
        if (i != replacing && table.entries[i].number == entry.number)
            return CameraRefusal::NumberTaken;
    }
    if (entry.kind == CameraKind::Visca) {
        if (auto refusal = ViscaRefusal(entry, names)) return refusal;
    } else {
        if (entry.wireAddress < kWireAddressFirst || entry.wireAddress > kWireAddressLast)
            return CameraRefusal::WireAddressOutOfRange;
        if (auto refusal = LinkRefusal(entry.link, names)) return refusal;
    }
    if (SharesViscaPort(table, entry, replacing, names)) return CameraRefusal::ViscaPortShared;
    return std::nullopt;
}
