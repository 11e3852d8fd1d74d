#pragma once
// Which language the panel speaks: "Language" in the profile section "Interface" ("ru", "en",
// or empty for the system's), read once at start-up; a change applies at the next start.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Profile;

enum class InterfaceLanguage { Russian, English };

inline constexpr std::string_view kInterfaceSection = "Interface";
inline constexpr std::string_view kLanguageKey = "Language";

// "ru" or "en".
std::string_view LanguageCode(InterfaceLanguage language);

// The first of the system's UI languages (BCP 47 names, best first) that the panel has;
// the C/POSIX locale counts as Russian, a system with neither language gets English.
InterfaceLanguage SystemInterfaceLanguage(const std::vector<std::string>& uiLanguages);

// The profile's choice: a known code wins; empty or unknown follows the system. With no value
// at all a profile that already holds settings (an upgrade) stays Russian and a first start
// follows the system. Only reads.
InterfaceLanguage ChooseInterfaceLanguage(Profile& profile,
                                          const std::vector<std::string>& uiLanguages);

// ChooseInterfaceLanguage, and on a first start records the empty value, so the next starts
// keep following the system once the settings are written.
InterfaceLanguage StartInterfaceLanguage(Profile& profile,
                                         const std::vector<std::string>& uiLanguages);

// The operator's choice from the menu: a language, or nullopt to follow the system.
void StoreInterfaceLanguage(Profile& profile, std::optional<InterfaceLanguage> language);
// What the profile holds now: a language, or nullopt when it follows the system.
std::optional<InterfaceLanguage> StoredInterfaceLanguage(Profile& profile);
