#include "model/CameraTable.h"

#include <algorithm>
#include <array>

const CameraEntry* CameraTable::Find(int number) const {
    const auto found = std::ranges::find_if(
        entries, [number](const CameraEntry& e) { return e.number == number; });
    return found == entries.end() ? nullptr : &*found;
}

bool IsLineRate(int32_t baudRate) {
    constexpr std::array<int32_t, 4> kRates{2400, 4800, 9600, 57600};
    return std::ranges::find(kRates, baudRate) != kRates.end();
}

namespace {

std::optional<CameraRefusal> LinkRefusal(const CameraLinkSpec& link, const SerialNames& names) {
    if (const auto* udp = std::get_if<UdpLineSpec>(&link)) {
        if (udp->address == 0 || udp->port == 0) return CameraRefusal::NoEndpoint;
        return std::nullopt;
    }
    const auto& serial = std::get<SerialLineSpec>(link);
    if (serial.port.empty()) return CameraRefusal::NoPort;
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
        if (i != replacing && table.entries[i].number == entry.number)
            return CameraRefusal::NumberTaken;
    }
    if (entry.wireAddress < kWireAddressFirst || entry.wireAddress > kWireAddressLast)
        return CameraRefusal::WireAddressOutOfRange;
    return LinkRefusal(entry.link, names);
}
