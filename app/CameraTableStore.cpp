#include "app/CameraTableStore.h"

#include <charconv>
#include <set>
#include <string>
#include <utility>

#include "model/InetText.h"
#include "platform/Profile.h"

namespace {

std::string Key(int number, std::string_view part) {
    return "Camera" + std::to_string(number) + std::string(part);
}

std::set<int> NumbersOf(std::string_view list) {
    std::set<int> numbers;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view part = list.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (error == std::errc{} && number >= kTableFirstNumber && number <= kTableLastNumber)
            numbers.insert(number);
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return numbers;
}

std::optional<CameraKind> KindOf(const std::string& text) {
    if (text == "pelcoD") return CameraKind::PelcoD;
    if (text == "pelcoP") return CameraKind::PelcoP;
    return std::nullopt;
}

const char* KindText(CameraKind kind) { return kind == CameraKind::PelcoP ? "pelcoP" : "pelcoD"; }

std::optional<CameraLinkSpec> LinkOf(Profile& profile, int n) {
    const std::string link = profile.GetText(kCamerasSection, Key(n, "Link"), "");
    if (link == "serial") {
        return SerialLineSpec{profile.GetText(kCamerasSection, Key(n, "Port"), ""),
                              profile.GetInt(kCamerasSection, Key(n, "BaudRate"), 9600),
                              profile.GetInt(kCamerasSection, Key(n, "Rts"), 1) != 0};
    }
    if (link == "udp") {
        const int port = profile.GetInt(kCamerasSection, Key(n, "UdpPort"), 0);
        return UdpLineSpec{InetAddr(profile.GetText(kCamerasSection, Key(n, "Address"), "")),
                           static_cast<uint16_t>(port > 0 && port <= 65535 ? port : 0)};
    }
    return std::nullopt;
}

void WriteLink(Profile& profile, int n, const CameraLinkSpec& link) {
    if (const auto* udp = std::get_if<UdpLineSpec>(&link)) {
        profile.WriteText(kCamerasSection, Key(n, "Link"), "udp");
        profile.WriteText(kCamerasSection, Key(n, "Address"), InetNtoa(udp->address));
        profile.WriteInt(kCamerasSection, Key(n, "UdpPort"), udp->port);
        return;
    }
    const auto& serial = std::get<SerialLineSpec>(link);
    profile.WriteText(kCamerasSection, Key(n, "Link"), "serial");
    profile.WriteText(kCamerasSection, Key(n, "Port"), serial.port);
    profile.WriteInt(kCamerasSection, Key(n, "BaudRate"), serial.baudRate);
    profile.WriteInt(kCamerasSection, Key(n, "Rts"), serial.rtsDirection ? 1 : 0);
}

constexpr std::pair<StopMethod, const char*> kStopMethods[] = {
    {StopMethod::ProtocolStop, "stop"},
    {StopMethod::ZeroSpeedMove, "zeroSpeed"},
    {StopMethod::Both, "both"},
};

HoldSettings HoldOf(Profile& profile, int n) {
    HoldSettings hold;
    const int renew = profile.GetInt(kCamerasSection, Key(n, "RenewSeconds"), 0);
    hold.renewSeconds = renew >= 0 && renew <= kMaxRenewSeconds ? renew : 0;
    const std::string method = profile.GetText(kCamerasSection, Key(n, "StopMethod"), "stop");
    for (const auto& [value, text] : kStopMethods)
        if (method == text) hold.stopMethod = value;
    hold.checkStop = profile.GetInt(kCamerasSection, Key(n, "CheckStop"), 0) != 0;
    return hold;
}

void WriteHold(Profile& profile, int n, const HoldSettings& hold) {
    profile.WriteInt(kCamerasSection, Key(n, "RenewSeconds"), hold.renewSeconds);
    for (const auto& [value, text] : kStopMethods)
        if (hold.stopMethod == value)
            profile.WriteText(kCamerasSection, Key(n, "StopMethod"), text);
    profile.WriteInt(kCamerasSection, Key(n, "CheckStop"), hold.checkStop ? 1 : 0);
}

}  // namespace

CameraTable LoadCameraTable(Profile& profile) {
    CameraTable table;
    for (const int n : NumbersOf(profile.GetText(kCamerasSection, "Cameras", ""))) {
        const std::optional<CameraKind> kind =
            KindOf(profile.GetText(kCamerasSection, Key(n, "Kind"), ""));
        std::optional<CameraLinkSpec> link = LinkOf(profile, n);
        if (!kind || !link) continue;
        int wire = profile.GetInt(kCamerasSection, Key(n, "WireAddress"), n);
        if (wire < kWireAddressFirst || wire > kWireAddressLast) wire = n;
        table.entries.push_back({n, profile.GetText(kCamerasSection, Key(n, "Name"), ""), *kind,
                                 std::move(*link), wire, HoldOf(profile, n)});
    }
    return table;
}

void SaveCameraTable(const CameraTable& table, Profile& profile) {
    std::string list;
    for (const CameraEntry& entry : table.entries) {
        if (!list.empty()) list += ',';
        list += std::to_string(entry.number);
        profile.WriteText(kCamerasSection, Key(entry.number, "Name"), entry.name);
        profile.WriteText(kCamerasSection, Key(entry.number, "Kind"), KindText(entry.kind));
        profile.WriteInt(kCamerasSection, Key(entry.number, "WireAddress"), entry.wireAddress);
        WriteLink(profile, entry.number, entry.link);
        WriteHold(profile, entry.number, entry.hold);
    }
    profile.WriteText(kCamerasSection, "Cameras", list);
}
