#include <gtest/gtest.h>

#include "app/InterfaceLanguage.h"
#include "support/MemoryProfile.h"

namespace {

using Languages = std::vector<std::string>;
constexpr auto kRu = InterfaceLanguage::Russian;
constexpr auto kEn = InterfaceLanguage::English;

// A profile value: absent, or the text stored under [Interface] Language.
struct LanguageCase {
    const char* name;
    Languages system;
    std::optional<std::string> stored;
    bool holdsSettings;  // a profile from before this version, or written at a first start
    InterfaceLanguage expected;
};

const LanguageCase kCases[] = {
    // A first start follows the system: the first of its languages the panel has.
    {"first start, Russian system", {"ru-RU", "ru"}, std::nullopt, false, kRu},
    {"first start, C locale", {"C"}, std::nullopt, false, kRu},
    {"first start, POSIX locale", {"POSIX"}, std::nullopt, false, kRu},
    {"first start, no system language", {}, std::nullopt, false, kRu},
    {"first start, English system", {"en-GB", "en"}, std::nullopt, false, kEn},
    {"first start, German system", {"de-DE", "de"}, std::nullopt, false, kEn},
    {"first start, German before Russian", {"de-DE", "ru-RU"}, std::nullopt, false, kRu},
    {"first start, Ukrainian before English", {"uk-UA", "en-US"}, std::nullopt, false, kEn},
    {"first start, a name only starting like ru", {"rue"}, std::nullopt, false, kEn},
    {"first start, underscore form", {"ru_RU"}, std::nullopt, false, kRu},
    // An operator upgrading keeps Russian whatever the system.
    {"upgrade, English system", {"en-US"}, std::nullopt, true, kRu},
    {"upgrade, German system", {"de-DE"}, std::nullopt, true, kRu},
    // Empty follows the system, with or without settings.
    {"empty, English system", {"en-US"}, "", true, kEn},
    {"empty, Russian system", {"ru-RU"}, "", true, kRu},
    {"empty, C locale", {"C"}, "", true, kRu},
    // A chosen language wins over the system.
    {"en on a Russian system", {"ru-RU"}, "en", true, kEn},
    {"ru on an English system", {"en-US"}, "ru", true, kRu},
    {"en on a first start's profile", {"C"}, "en", false, kEn},
    // An unknown value counts as empty.
    {"unknown value, English system", {"en-US"}, "fr", true, kEn},
    {"unknown value, C locale", {"C"}, "EN ", true, kRu},
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

MemoryProfile ProfileOf(const LanguageCase& c) {
    MemoryProfile profile;
    if (c.holdsSettings) profile.WriteText(kSettingsSection, "IPMask", "255.255.255.0");
    if (c.stored) profile.WriteText(kInterfaceSection, kLanguageKey, *c.stored);
    profile.ClearWriteLog();
    return profile;
}

TEST_P(LanguageChoice, SystemAndProfileGiveTheLanguage) {
    const LanguageCase& c = GetParam();
    MemoryProfile profile = ProfileOf(c);
    EXPECT_EQ(ChooseInterfaceLanguage(profile, c.system), c.expected);
    EXPECT_TRUE(profile.WriteLog().empty()) << "choosing only reads";
    EXPECT_EQ(StartInterfaceLanguage(profile, c.system), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageChoice, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// A first start records "follow the system", so once the settings are written the next start
// is not taken for an upgrade and keeps the system's English.
TEST(LanguageStart, AFirstStartKeepsFollowingTheSystemAfterTheSettingsAreWritten) {
    MemoryProfile profile;
    EXPECT_EQ(StartInterfaceLanguage(profile, {"en-US"}), kEn);
    EXPECT_EQ(profile.WriteLog(), std::vector<std::string>{"Interface/Language"});
    EXPECT_EQ(profile.GetText(kInterfaceSection, kLanguageKey, "absent"), "");
    profile.WriteText(kSettingsSection, "IPMask", "255.255.255.0");
    profile.ClearWriteLog();
    EXPECT_EQ(StartInterfaceLanguage(profile, {"en-US"}), kEn);
    EXPECT_TRUE(profile.WriteLog().empty());
}

TEST(LanguageStart, AnUpgradeWritesNothing) {
    MemoryProfile profile;
    profile.WriteText(kSettingsSection, "IPMask", "255.255.255.0");
    profile.ClearWriteLog();
    EXPECT_EQ(StartInterfaceLanguage(profile, {"en-US"}), kRu);
    EXPECT_TRUE(profile.WriteLog().empty());
}

TEST(LanguageStore, TheMenuChoiceIsWhatTheNextStartReads) {
    MemoryProfile profile;
    profile.WriteText(kSettingsSection, "IPMask", "255.255.255.0");
    EXPECT_EQ(StoredInterfaceLanguage(profile), kRu);  // an upgrade shows Russian as chosen
    StoreInterfaceLanguage(profile, kEn);
    EXPECT_EQ(profile.GetText(kInterfaceSection, kLanguageKey, ""), "en");
    EXPECT_EQ(StoredInterfaceLanguage(profile), kEn);
    EXPECT_EQ(StartInterfaceLanguage(profile, {"ru-RU"}), kEn);
    StoreInterfaceLanguage(profile, std::nullopt);
    EXPECT_EQ(StoredInterfaceLanguage(profile), std::nullopt);
    EXPECT_EQ(StartInterfaceLanguage(profile, {"de-DE"}), kEn);
    EXPECT_EQ(StartInterfaceLanguage(profile, {"ru-RU"}), kRu);
}

}  // namespace
