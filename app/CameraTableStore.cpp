/*
 * Turns flat profile keys into the in-memory camera table and back. Loading starts from the number
 * list and builds each entry through small readers for kind, link, hold and VISCA values; saving
 * mirrors them with a writer per group. A reader and its writer are tied only by key spellings and
 * text tables, so a change to one has to be made in the other. An unreadable kind or link drops
 * the whole entry, while an unknown transport or stop method just leaves the default. No state is
 * kept between calls.
 */
#include "app/CameraTableStore.h"

#include <array>
#include <charconv>
#include <set>
#include <string>
#include <utility>

#include "model/InetText.h"
#include "platform/Profile.h"

namespace {

// Key(3, "Name") gives "Camera3Name"; readers and writers both build their names here, so they
// meet on the same key.
std::string Key(int number, std::string_view part) {
    return "Camera" + std::to_string(number) + std::string(part);
}

// Returns the numbers sorted and without duplicates, whatever the order in the text: "5, 3,5"
// gives 3 and 5. Parts that do not start with a number, overflow int or fall outside the table's
// range are skipped without stopping the rest.
std::set<int> NumbersOf(std::string_view list) {
    std::set<int> numbers;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        std::string_view part = list.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        int number = 0;
        // from_chars takes no leading space, hence the trimming above. It stops at the first
        // character that is no digit and end is not looked at, so "5x" counts as 5.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        if (error == std::errc{} && number >= kTableFirstNumber && number <= kTableLastNumber)
            numbers.insert(number);
        // Without a further comma the list becomes empty, which ends the loop after the last part.
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
    }
    return numbers;
}

// The match is exact and case-sensitive; nullopt makes LoadCameraTable skip the entry.
std::optional<CameraKind> KindOf(const std::string& text) {
    if (text == "pelcoD") return CameraKind::PelcoD;
    if (text == "pelcoP") return CameraKind::PelcoP;
    if (text == "visca") return CameraKind::Visca;
    return std::nullopt;
}

const char* KindText(CameraKind kind) {
    switch (kind) {
        case CameraKind::PelcoP: return "pelcoP";
        case CameraKind::Visca: return "visca";
        // Covers PelcoD, and keeps a value outside the enum from leaving the function without a
        // result.
        default: return "pelcoD";
    }
}

// The position is the ViscaTransport value: ViscaOf casts the index to the enum and WriteVisca
// indexes with it, so the order has to follow the enum's declaration.
constexpr std::array<const char*, 4> kViscaTransports{"ip", "udp", "tcp", "serial"};

// A VISCA entry's own values, "Camera<n>Visca...".
ViscaEntrySettings ViscaOf(Profile& profile, int n) {
    // The freshly built settings supply every fallback below, so an absent key leaves the struct's
    // own default and the defaults are not repeated here.
    ViscaEntrySettings v;
    const std::string transport = profile.GetText(kCamerasSection, Key(n, "ViscaTransport"), "");
    for (size_t i = 0; i < kViscaTransports.size(); ++i) {
        if (transport == kViscaTransports[i]) v.transport = static_cast<ViscaTransport>(i);
    }
    const auto flag = [&](std::string_view part, bool fallback) {
        return profile.GetInt(kCamerasSection, Key(n, part), fallback ? 1 : 0) != 0;
    };
    const auto number = [&](std::string_view part, int fallback) {
        return profile.GetInt(kCamerasSection, Key(n, part), fallback);
    };
    v.sequenceAlwaysZero = flag("ViscaSequenceZero", v.sequenceAlwaysZero);
    v.topPan = number("ViscaTopPan", v.topPan);
    v.topTilt = number("ViscaTopTilt", v.topTilt);
    v.invertPan = flag("ViscaInvertPan", v.invertPan);
    v.invertTilt = flag("ViscaInvertTilt", v.invertTilt);
    v.firstPreset = number("ViscaFirstPreset", v.firstPreset);
    v.presetCount = number("ViscaPresetCount", v.presetCount);
    v.repliesOn52381 = flag("ViscaReplies52381", v.repliesOn52381);
    return v;
}

void WriteVisca(Profile& profile, int n, const ViscaEntrySettings& v) {
    profile.WriteText(kCamerasSection, Key(n, "ViscaTransport"),
                      kViscaTransports[static_cast<size_t>(v.transport)]);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaSequenceZero"), v.sequenceAlwaysZero ? 1 : 0);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaTopPan"), v.topPan);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaTopTilt"), v.topTilt);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaInvertPan"), v.invertPan ? 1 : 0);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaInvertTilt"), v.invertTilt ? 1 : 0);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaFirstPreset"), v.firstPreset);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaPresetCount"), v.presetCount);
    profile.WriteInt(kCamerasSection, Key(n, "ViscaReplies52381"), v.repliesOn52381 ? 1 : 0);
}

// Gives nullopt for any link text but the two known ones, and the caller then drops the entry. The
// other values never fail the read: absent serial keys give 9600 baud with RTS direction on.
std::optional<CameraLinkConfig> LinkOf(Profile& profile, int n) {
    const std::string link = profile.GetText(kCamerasSection, Key(n, "Link"), "");
    if (link == "serial") {
        return SerialLineConfig{profile.GetText(kCamerasSection, Key(n, "Port"), ""),
                                profile.GetInt(kCamerasSection, Key(n, "BaudRate"), 9600),
                                profile.GetInt(kCamerasSection, Key(n, "Rts"), 1) != 0};
    }
    if (link == "udp") {
        const int port = profile.GetInt(kCamerasSection, Key(n, "UdpPort"), 0);
        // The range is checked before narrowing, since a cast alone would wrap 65537 to port 1;
        // out of range becomes 0 instead. Address text that does not parse becomes INADDR_NONE,
        // and the entry is still kept.
        return UdpLineConfig{InetAddr(profile.GetText(kCamerasSection, Key(n, "Address"), "")),
                             static_cast<uint16_t>(port > 0 && port <= 65535 ? port : 0)};
    }
    return std::nullopt;
}

void WriteLink(Profile& profile, int n, const CameraLinkConfig& link) {
    if (const auto* udp = std::get_if<UdpLineConfig>(&link)) {
        profile.WriteText(kCamerasSection, Key(n, "Link"), "udp");
        profile.WriteText(kCamerasSection, Key(n, "Address"), InetNtoa(udp->address));
        profile.WriteInt(kCamerasSection, Key(n, "UdpPort"), udp->port);
        return;
    }
    // std::get throws if the link holds neither alternative, so a new link type needs its own
    // branch before this line.
    const auto& serial = std::get<SerialLineConfig>(link);
    profile.WriteText(kCamerasSection, Key(n, "Link"), "serial");
    profile.WriteText(kCamerasSection, Key(n, "Port"), serial.port);
    profile.WriteInt(kCamerasSection, Key(n, "BaudRate"), serial.baudRate);
    profile.WriteInt(kCamerasSection, Key(n, "Rts"), serial.rtsDirection ? 1 : 0);
}

// Shared by HoldOf and WriteHold, so each text is spelled once for both directions.
constexpr std::pair<StopMethod, const char*> kStopMethods[] = {
    {StopMethod::ProtocolStop, "stop"},
    {StopMethod::ZeroSpeedMove, "zeroSpeed"},
    {StopMethod::Both, "both"},
};

HoldSettings HoldOf(Profile& profile, int n) {
    HoldSettings hold;
    const int renew = profile.GetInt(kCamerasSection, Key(n, "RenewSeconds"), 0);
    // Out of range turns renewal off rather than clamping: -5 reads as 0, not as the nearest
    // limit.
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
    // The profile text is a temporary that is gone before the first pass; that is fine because the
    // set holds plain ints, not views into it.
    for (const int n : NumbersOf(profile.GetText(kCamerasSection, "Cameras", ""))) {
        const std::optional<CameraKind> kind =
            KindOf(profile.GetText(kCamerasSection, Key(n, "Kind"), ""));
        std::optional<CameraLinkConfig> link = LinkOf(profile, n);
        // Both are needed to build an entry. A number skipped here is also missing from the list
        // when this table is saved again.
        if (!kind || !link) continue;
        int wire = profile.GetInt(kCamerasSection, Key(n, "WireAddress"), n);
        if (wire < kWireAddressFirst || wire > kWireAddressLast) wire = n;
        // Positional initialisation, so the order has to match CameraEntry's members. The last
        // braces leave the VISCA settings at their defaults for the other kinds.
        table.entries.push_back({n,
                                 profile.GetText(kCamerasSection, Key(n, "Name"), ""),
                                 *kind,
                                 std::move(*link),
                                 wire,
                                 HoldOf(profile, n),
                                 {}});
        if (*kind == CameraKind::Visca) {
            CameraEntry& entry = table.entries.back();
            entry.visca = ViscaOf(profile, n);
            // A VISCA line turns no RS-485 converter.
            if (auto* serial = std::get_if<SerialLineConfig>(&entry.link))
                serial->rtsDirection = false;
        }
    }
    return table;
}

// Entries keep their table order in the list, though loading sorts them by number. An empty table
// writes an empty list, which loads as no cameras.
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
        // For other kinds, VISCA keys written earlier stay in the profile, but loading reads them
        // only when the kind is "visca".
        if (entry.kind == CameraKind::Visca) WriteVisca(profile, entry.number, entry.visca);
    }
    // The list comes last, after the values of every number it names.
    profile.WriteText(kCamerasSection, "Cameras", list);
}
