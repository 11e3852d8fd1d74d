// LoadSettings over arbitrary profile contents, then the defaults when it fails, then a save
// and a load of a fresh record from what was saved.
//
// Input: [flags][left: 4 bytes][top: 4 bytes] when flags bit 0 says the main window exists,
// then records of [name byte][kind byte][value] until the end. Name byte mod 32: 0-25 pick a
// persisted name in load order, 26-31 a random name (a length byte and text). Kind byte bit 0:
// 0 text, 1 integer; bits 1-2 pick the value: for a text a length-prefixed text, "", "m" or a
// dotted address of 4 bytes; for an integer 4 bytes, 0, 65535 or one byte.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/SettingsStore.h"
#include "fuzz/ByteReader.h"
#include "fuzz/FuzzCheck.h"
#include "model/InetText.h"
#include "platform/Messages.h"
#include "platform/Profile.h"
#include "tests/support/MemoryProfile.h"
#include "tests/support/Recorders.h"

namespace {

constexpr int32_t kMissingWord = 65535;

// A persisted value and what counts as missing for it: absent, or equal to its marker.
struct ValueRule {
    std::string name;
    bool isText;
    std::optional<std::string> missingText;  // texts: "" for addresses, "m" for groups
    int32_t missingInt;
};

std::vector<ValueRule> RulesInLoadOrder() {
    std::vector<ValueRule> rules{{"IPMask", true, "", 0}, {"IPPort", false, {}, 0}};
    for (int n = 1; n <= kEndpointCount; ++n)
        rules.push_back({NumberedName("IPAddress", n), true, "", 0});
    for (int n = 1; n <= kEndpointCount; ++n)
        rules.push_back({NumberedName("StringNum", n), true, "m", 0});
    rules.push_back({"BaudRate", false, {}, 0});
    rules.push_back({"Protocol", false, {}, kMissingWord});
    rules.push_back({"ComPort", false, {}, 0});
    for (const char* name : {"FlagCom", "FlagLan", "Hue", "Left", "Top"})
        rules.push_back({name, false, {}, kMissingWord});
    return rules;
}

const std::vector<ValueRule>& Rules() {
    static const std::vector<ValueRule> rules = RulesInLoadOrder();
    return rules;
}

std::string Key(const std::string& name) { return std::string(kSettingsSection) + "/" + name; }

// Whether every persisted value is present, judged from the stored values alone. The memory
// profile reads an integer as its decimal text, and a text as an absent integer.
bool ProfileIsComplete(const MemoryProfile& profile) {
    for (const ValueRule& rule : Rules()) {
        const auto it = profile.Values().find(Key(rule.name));
        if (it == profile.Values().end()) return false;
        const auto* text = std::get_if<std::string>(&it->second);
        if (rule.isText) {
            if (text && *text == *rule.missingText) return false;
        } else if (text || std::get<int32_t>(it->second) == rule.missingInt) {
            return false;
        }
    }
    return true;
}

void WriteRecord(ByteReader& input, MemoryProfile& profile) {
    const size_t pick = input.Byte() % 32;
    const std::string name = pick < Rules().size() ? Rules()[pick].name : input.Text(16);
    const uint8_t kind = input.Byte();
    const int choice = (kind >> 1) & 3;
    if (kind & 1) {
        int32_t value = 0;
        if (choice == 0) value = input.Int32();
        if (choice == 2) value = kMissingWord;
        if (choice == 3) value = input.Byte();
        profile.WriteInt(kSettingsSection, name, value);
        return;
    }
    std::string text;
    if (choice == 0) text = input.Text();
    if (choice == 2) text = "m";
    if (choice == 3) text = InetNtoa(static_cast<uint32_t>(input.Int32()));
    profile.WriteText(kSettingsSection, name, text);
}

const AppSettings& DefaultRecord() {
    static const AppSettings record = [] {
        AppSettings settings;
        MemoryProfile profile;
        WriteDefaultSettings(settings, profile);
        return settings;
    }();
    return record;
}

void CheckLoadedRecord(const AppSettings& s) {
    FUZZ_CHECK(s.IPPort != 0 && s.BaudRate != 0 && s.ComPort != 0);
    FUZZ_CHECK(s.baudClass >= 0 && s.baudClass <= 3);
    if (s.baudClass != 0)
        FUZZ_CHECK(BaudRateOfClass(s.baudClass) == s.BaudRate);
    else
        FUZZ_CHECK(s.BaudRate != 4800 && s.BaudRate != 9600 && s.BaudRate != 57600);
}

// The save writes every persisted value in its kind, except "Hue" (written at exit from
// exitHue) and "Left"/"Top" (taken from the main window, and only when it exists).
void CheckSavedNames(const MemoryProfile& saved, bool windowExists) {
    for (const ValueRule& rule : Rules()) {
        const auto it = saved.Values().find(Key(rule.name));
        const bool expected =
            rule.name != "Hue" && (windowExists || (rule.name != "Left" && rule.name != "Top"));
        FUZZ_CHECK((it != saved.Values().end()) == expected);
        if (expected) FUZZ_CHECK(std::holds_alternative<std::string>(it->second) == rule.isText);
    }
    FUZZ_CHECK(saved.Values().size() == Rules().size() - (windowExists ? 1 : 3));
}

void CheckRoundTrip(const AppSettings& record, const std::optional<ScreenRect>& window) {
    FakeWindowSystem windows;
    if (window) windows.AddWindow(std::string(kMainCaption), nullptr, *window);
    MemoryProfile saved;
    SaveSettings(record, saved, windows);
    CheckSavedNames(saved, window.has_value());

    // What the save leaves to others: "Hue" as the exit writes it, the position as it was.
    saved.WriteInt(kSettingsSection, "Hue", record.Hue);
    AppSettings expected = record;
    if (window) {
        expected.Left = window->left;
        expected.Top = window->top;
    } else {
        saved.WriteInt(kSettingsSection, "Left", record.Left);
        saved.WriteInt(kSettingsSection, "Top", record.Top);
    }
    AppSettings reloaded;
    const bool loaded = LoadSettings(reloaded, saved);
    // A window at x or y 65535 saves the marker of a missing value.
    if (expected.Left == kMissingWord || expected.Top == kMissingWord) {
        FUZZ_CHECK(!loaded);
        return;
    }
    FUZZ_CHECK(loaded);
    FUZZ_CHECK(reloaded == expected);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader input(data, size);
    std::optional<ScreenRect> window;
    if (input.Byte() & 1) {
        window = ScreenRect{};
        window->left = input.Int32();
        window->top = input.Int32();
    }
    MemoryProfile profile;
    while (!input.Empty()) WriteRecord(input, profile);

    AppSettings settings;
    const bool loaded = LoadSettings(settings, profile);
    FUZZ_CHECK(loaded == ProfileIsComplete(profile));
    if (loaded) {
        CheckLoadedRecord(settings);
    } else {
        WriteDefaultSettings(settings, profile);
        FUZZ_CHECK(settings == DefaultRecord());
        AppSettings again;
        FUZZ_CHECK(LoadSettings(again, profile) && again == DefaultRecord());
    }
    CheckRoundTrip(settings, window);
    return 0;
}
