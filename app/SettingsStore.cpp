/*
 * Moves the settings record between memory and the profile. LoadSettings fills the record in place
 * and stops at the first value that counts as missing, so after false the record is a mix of new
 * and old values; CDraventApp::PrepareSettings then calls WriteDefaultSettings, which sets both
 * the profile and the record. Absence is recognised by a marker passed as the fallback of each
 * get. Addresses are text in the profile and network-order integers in the record. The baud class
 * is not stored but derived from BaudRate after a complete load or a reset.
 */
#include "app/SettingsStore.h"

#include <string_view>

#include "model/AppSettings.h"
#include "model/InetText.h"
#include "platform/Messages.h"
#include "platform/Profile.h"
#include "platform/WindowSystem.h"

namespace {

// What a get answers for an absent value; a stored value equal to it counts as absent too.
constexpr int32_t kMissingZero = 0;
// For values where 0 is a real setting, such as "FlagCom" or "Protocol", so 0 cannot mark absence
// there.
constexpr int32_t kMissingWord = 65535;
constexpr std::string_view kMissingGroup = "m";

constexpr std::string_view kDefaultMask = "255.255.255.0";
constexpr std::array<std::string_view, kEndpointCount> kDefaultAddresses{
    "192.168.0.93", "192.168.0.94", "192.168.0.95", "192.168.0.96",
    "192.168.0.97", "192.168.0.98", "192.168.0.99", "192.168.0.100"};
constexpr std::string_view kDefaultFirstGroup = "1-64";
constexpr int32_t kDefaultPort = 6000;
constexpr int32_t kDefaultBaudRate = 2400;
constexpr int32_t kDefaultProtocol = 0;  // "Pelco D"
constexpr int32_t kDefaultComPort = 1;
constexpr int32_t kDefaultFlagCom = 0;
constexpr int32_t kDefaultFlagLan = 1;
// Has to stay within 0..255, because the record keeps it as uint8_t.
constexpr int32_t kDefaultHue = 220;
constexpr int32_t kDefaultLeft = 1;
constexpr int32_t kDefaultTop = 1;

// The field is overwritten even when the value is missing: after false it holds the marker, not
// its earlier value.
bool LoadInt(Profile& profile, std::string_view name, int32_t missing, int32_t& field) {
    field = profile.GetInt(kSettingsSection, name, missing);
    return field != missing;
}

// Unlike LoadInt, this leaves the field as it was when the text is absent or empty.
bool LoadAddress(Profile& profile, std::string_view name, uint32_t& field) {
    const std::string text = profile.GetText(kSettingsSection, name, "");
    if (text.empty()) return false;
    field = InetAddr(text);
    return true;
}

bool LoadAddresses(Profile& profile, AppSettings& settings) {
    // Profile names are numbered from 1 and the array from 0, so number 1 fills element 0.
    for (int n = 1; n <= kEndpointCount; ++n) {
        if (!LoadAddress(profile, NumberedName("IPAddress", n), settings.IPAddress[n - 1]))
            return false;
    }
    return true;
}

// An empty group is valid; only the marker "m" counts as missing.
bool LoadGroups(Profile& profile, AppSettings& settings) {
    for (int n = 1; n <= kEndpointCount; ++n) {
        std::string& group = settings.StringNum[n - 1];
        // Read straight into the record, so a missing group leaves "m" there until the defaults
        // replace it.
        group = profile.GetText(kSettingsSection, NumberedName("StringNum", n), kMissingGroup);
        if (group == kMissingGroup) return false;
    }
    return true;
}

bool LoadHue(Profile& profile, AppSettings& settings) {
    // The marker has to be compared before narrowing: 65535 cast to uint8_t is 255, which would
    // pass for a stored opacity.
    int32_t hue = 0;
    if (!LoadInt(profile, "Hue", kMissingWord, hue)) return false;
    settings.Hue = static_cast<uint8_t>(hue);
    return true;
}

// The rate's index in the configuration dialog's list.
void SetBaudClass(AppSettings& settings) { settings.baudClass = BaudClassOf(settings.BaudRate); }

// textOf receives the index from 0, while the profile name gets the number from 1. It may return
// any string type that WriteText accepts.
template <typename TextOfGroup>
void WriteGroupTexts(Profile& profile, const char* base, TextOfGroup textOf) {
    for (int n = 1; n <= kEndpointCount; ++n)
        profile.WriteText(kSettingsSection, NumberedName(base, n), textOf(n - 1));
}

// Only the first endpoint starts with a group; the others get empty text, which LoadGroups accepts
// as present.
std::string_view DefaultGroup(int index) {
    return index == 0 ? kDefaultFirstGroup : std::string_view();
}

}  // namespace

bool LoadSettings(AppSettings& settings, Profile& profile) {
    // Short-circuit order is the read order: the first missing value ends the load.
    const bool complete = LoadAddress(profile, "IPMask", settings.IPMask) &&
                          LoadInt(profile, "IPPort", kMissingZero, settings.IPPort) &&
                          LoadAddresses(profile, settings) && LoadGroups(profile, settings) &&
                          LoadInt(profile, "BaudRate", kMissingZero, settings.BaudRate) &&
                          LoadInt(profile, "Protocol", kMissingWord, settings.Protocol) &&
                          LoadInt(profile, "ComPort", kMissingZero, settings.ComPort) &&
                          LoadInt(profile, "FlagCom", kMissingWord, settings.FlagCom) &&
                          LoadInt(profile, "FlagLan", kMissingWord, settings.FlagLan) &&
                          LoadHue(profile, settings) &&
                          LoadInt(profile, "Left", kMissingWord, settings.Left) &&
                          LoadInt(profile, "Top", kMissingWord, settings.Top);
    // After a failed load BaudRate may be unread or hold the marker, so the class is derived only
    // from a complete record.
    if (complete) SetBaudClass(settings);
    return complete;
}

// The record is set from the same constants instead of being read back, so a new setting needs a
// line in both halves here and one in LoadSettings. Each default must differ from the marker
// LoadSettings uses for it: "FlagCom" 0 is read against 65535, "ComPort" 1 against 0. A default
// equal to its marker would count as missing and reset the profile again at the next start.
void WriteDefaultSettings(AppSettings& settings, Profile& profile) {
    profile.WriteText(kSettingsSection, "IPMask", kDefaultMask);
    profile.WriteInt(kSettingsSection, "IPPort", kDefaultPort);
    WriteGroupTexts(profile, "IPAddress", [](int i) { return kDefaultAddresses[i]; });
    profile.WriteInt(kSettingsSection, "BaudRate", kDefaultBaudRate);
    profile.WriteInt(kSettingsSection, "Protocol", kDefaultProtocol);
    profile.WriteInt(kSettingsSection, "ComPort", kDefaultComPort);
    profile.WriteInt(kSettingsSection, "FlagCom", kDefaultFlagCom);
    profile.WriteInt(kSettingsSection, "FlagLan", kDefaultFlagLan);
    profile.WriteInt(kSettingsSection, "Hue", kDefaultHue);
    WriteGroupTexts(profile, "StringNum", DefaultGroup);
    profile.WriteInt(kSettingsSection, "Left", kDefaultLeft);
    profile.WriteInt(kSettingsSection, "Top", kDefaultTop);

    // Converted by InetAddr just as LoadAddress does, so the record equals what a later load of
    // these defaults gives.
    for (int n = 0; n < kEndpointCount; ++n) {
        settings.IPAddress[n] = InetAddr(kDefaultAddresses[n]);
        settings.StringNum[n] = DefaultGroup(n);
    }
    settings.IPMask = InetAddr(kDefaultMask);
    settings.IPPort = kDefaultPort;
    settings.BaudRate = kDefaultBaudRate;
    settings.ComPort = kDefaultComPort;
    settings.FlagLan = kDefaultFlagLan;
    settings.FlagCom = kDefaultFlagCom;
    settings.Protocol = kDefaultProtocol;
    settings.Hue = static_cast<uint8_t>(kDefaultHue);
    settings.Top = kDefaultTop;
    settings.Left = kDefaultLeft;
    SetBaudClass(settings);
}

// "Hue" is stored separately, by CDraventApp::RunMainWindow from exitHue.
void SaveSettings(const AppSettings& settings, Profile& profile, WindowSystem& windows) {
    profile.WriteText(kSettingsSection, "IPMask", InetNtoa(settings.IPMask));
    profile.WriteInt(kSettingsSection, "IPPort", settings.IPPort);
    WriteGroupTexts(profile, "IPAddress",
                    [&settings](int i) { return InetNtoa(settings.IPAddress[i]); });
    // The return type is spelled out because a lambda would otherwise deduce a value and copy each
    // string.
    WriteGroupTexts(profile, "StringNum",
                    [&settings](int i) -> const std::string& { return settings.StringNum[i]; });
    profile.WriteInt(kSettingsSection, "BaudRate", settings.BaudRate);
    profile.WriteInt(kSettingsSection, "Protocol", settings.Protocol);
    profile.WriteInt(kSettingsSection, "ComPort", settings.ComPort);
    profile.WriteInt(kSettingsSection, "FlagCom", settings.FlagCom);
    profile.WriteInt(kSettingsSection, "FlagLan", settings.FlagLan);
    SaveWindowPosition(profile, windows);
}

void SaveWindowPosition(Profile& profile, WindowSystem& windows) {
    const std::optional<ScreenRect> rect = windows.WindowRect(kMainCaption);
    // Without such a window the stored position stays as it was.
    if (!rect) return;
    profile.WriteInt(kSettingsSection, "Left", rect->left);
    profile.WriteInt(kSettingsSection, "Top", rect->top);
}
