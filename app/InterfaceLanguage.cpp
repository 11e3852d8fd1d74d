/*
 * Picks the interface language from the stored choice, falling back to the system's list. The
 * difference between an absent and an empty value carries meaning: absent beside existing settings
 * means Russian, empty means follow the system. The start-up call therefore has to run before the
 * settings are first written, or a first start would look like an upgrade.
 */
#include "app/InterfaceLanguage.h"

#include "platform/Profile.h"

namespace {

// No profile value is ever this, so it tells "absent" from "empty".
constexpr std::string_view kAbsent = "\x01";
// The first value every load of the settings reads: present once settings were written.
constexpr std::string_view kFirstSettingsKey = "IPMask";

// The code has to end the name or be followed by a separator: "ru-RU" and "ru_RU" match "ru", but
// "rus" does not.
bool StartsWithLanguage(std::string_view name, std::string_view code) {
    if (name.substr(0, code.size()) != code) return false;
    return name.size() == code.size() || name[code.size()] == '-' || name[code.size()] == '_';
}

std::optional<InterfaceLanguage> LanguageOfCode(std::string_view code) {
    if (code == "ru") return InterfaceLanguage::Russian;
    if (code == "en") return InterfaceLanguage::English;
    return std::nullopt;
}

// One key stands for the whole section; an empty value still counts as present.
bool HoldsSettings(Profile& profile) {
    return profile.GetText(kSettingsSection, kFirstSettingsKey, kAbsent) != kAbsent;
}

}  // namespace

std::string_view LanguageCode(InterfaceLanguage language) {
    return language == InterfaceLanguage::English ? "en" : "ru";
}

// List order decides: "de", "ru-RU" gives Russian, "de" alone gives English, and an empty list
// gives Russian.
InterfaceLanguage SystemInterfaceLanguage(const std::vector<std::string>& uiLanguages) {
    for (const std::string& name : uiLanguages) {
        if (name == "C" || name == "POSIX" || StartsWithLanguage(name, "ru"))
            return InterfaceLanguage::Russian;
        if (StartsWithLanguage(name, "en")) return InterfaceLanguage::English;
    }
    return uiLanguages.empty() ? InterfaceLanguage::Russian : InterfaceLanguage::English;
}

InterfaceLanguage ChooseInterfaceLanguage(Profile& profile,
                                          const std::vector<std::string>& uiLanguages) {
    return StoredInterfaceLanguage(profile).value_or(SystemInterfaceLanguage(uiLanguages));
}

InterfaceLanguage StartInterfaceLanguage(Profile& profile,
                                         const std::vector<std::string>& uiLanguages) {
    const InterfaceLanguage language = ChooseInterfaceLanguage(profile, uiLanguages);
    // Writes only when both the language and the settings are absent, so an existing choice is
    // never overwritten and an upgraded profile stays without a value.
    if (profile.GetText(kInterfaceSection, kLanguageKey, kAbsent) == kAbsent &&
        !HoldsSettings(profile)) {
        profile.WriteText(kInterfaceSection, kLanguageKey, "");
    }
    return language;
}

void StoreInterfaceLanguage(Profile& profile, std::optional<InterfaceLanguage> language) {
    profile.WriteText(kInterfaceSection, kLanguageKey, language ? LanguageCode(*language) : "");
}

std::optional<InterfaceLanguage> StoredInterfaceLanguage(Profile& profile) {
    const std::string value = profile.GetText(kInterfaceSection, kLanguageKey, kAbsent);
    if (value == kAbsent && HoldsSettings(profile)) return InterfaceLanguage::Russian;
    // On a first start the value is still the absent marker, which is no known code, so it too
    // yields nullopt.
    return LanguageOfCode(value);
}
