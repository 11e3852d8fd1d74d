// How the operator's numbers reach a camera's presets and auxiliary commands.
#include <gtest/gtest.h>

#include "onvif/client/AuxiliaryEntries.h"
#include "onvif/client/PresetNumbering.h"

using namespace onvif;

// Checks two lookups that need no session. AuxiliaryEntriesOf turns a camera's list of auxiliary
// commands into numbered on/off entries, and PresetTokenOf finds the preset token for an
// operator's number. Both tests run tables of cases through the function and compare the whole
// result, including the cases where nothing matches.
TEST(AuxiliaryEntries, OnOffPairsAreOneEntryOthersStandAlone) {
    const struct {
        const char* name;
        std::vector<QString> commands;
        // An entry takes the place of its first listed half. A command without a partner fills
        // both sides, so switching it on or off sends the same text.
        std::vector<std::pair<QString, QString>> entries;  // on, off
    } cases[] = {
        {"pair", {"tt:Wiper|On", "tt:Wiper|Off"}, {{"tt:Wiper|On", "tt:Wiper|Off"}}},
        {"off listed first", {"tt:Wiper|Off", "tt:Wiper|On"}, {{"tt:Wiper|On", "tt:Wiper|Off"}}},
        {"pair split by another",
         {"tt:Wiper|On", "tt:IRLamp|Auto", "tt:Wiper|Off"},
         {{"tt:Wiper|On", "tt:Wiper|Off"}, {"tt:IRLamp|Auto", "tt:IRLamp|Auto"}}},
        {"unpaired halves",
         {"tt:Wiper|On", "tt:Washer|Off"},
         {{"tt:Wiper|On", "tt:Wiper|On"}, {"tt:Washer|Off", "tt:Washer|Off"}}},
        {"sent as listed", {"tt:Light|ON", "tt:Light|off"}, {{"tt:Light|ON", "tt:Light|off"}}},
        {"two pairs", {"A|On", "B|On", "B|Off", "A|Off"}, {{"A|On", "A|Off"}, {"B|On", "B|Off"}}},
        {"a twice listed half pairs once",
         {"A|On", "A|Off", "A|On"},
         {{"A|On", "A|Off"}, {"A|On", "A|On"}}},
        {"none", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entries = AuxiliaryEntriesOf(c.commands);
        // Must stop the test on a mismatch, as the loop indexes both lists by the same i.
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].on, c.entries[i].first) << i;
            EXPECT_EQ(entries[i].off, c.entries[i].second) << i;
        }
    }
}

TEST(PresetNumbering, ANumberNamesAPresetOrTheSettingsGiveIt) {
    // "07" and " 8" do not count as 7 and 8, and "256" lies above the highest number, 255.
    const std::vector<PtzPreset> presets{
        {"tok-a", "1"},  {"tok-b", "Gate"}, {"tok-c", "07"},
        {"tok-d", " 8"}, {"tok-e", "255"},  {"tok-f", "256"},
    };
    // The settings number tok-b 5 and give 1 to tok-c too: the operator's number wins.
    const std::map<QString, int> numbers{{"tok-b", 5}, {"tok-c", 1}, {"gone", 6}};
    // For 1, tok-c wins by its settings number although tok-a is named "1". For 6, the settings
    // name a token that is not in the list, so there is no preset.
    const struct {
        int number;
        const char* token;  // nullptr: none
    } cases[] = {
        {1, "tok-c"}, {5, "tok-b"}, {255, "tok-e"}, {7, nullptr},  {8, nullptr},
        {6, nullptr}, {0, nullptr}, {256, nullptr}, {-1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto token = PresetTokenOf(c.number, presets, numbers);
        if (!c.token) {
            EXPECT_FALSE(token.has_value()) << token->toStdString();
            continue;
        }
        ASSERT_TRUE(token.has_value());
        EXPECT_EQ(*token, c.token);
    }
}
