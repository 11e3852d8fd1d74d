// Loading, first-run defaults and saving of the settings in the profile.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include "app/SettingsStore.h"
#include "model/InetText.h"
#include "platform/Messages.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"

namespace {

// Also logs the name of every value read, in order.
class ReadLoggingProfile : public MemoryProfile {
public:
    // Both overrides append here and nothing clears it automatically, so a test that measures a
    // second load empties it first. The damaged-profile test clears nothing and expects only the
    // load's reads, so WriteDefaultSettings must not read from the profile.
    std::vector<std::string> reads;
    std::string GetText(std::string_view section, std::string_view name,
                        std::string_view defaultValue) override {
        // Logged before the lookup, so the name of a value that turns out to be missing is in the
        // log too: the last entry names the value that ended a load.
        reads.emplace_back(name);
        return MemoryProfile::GetText(section, name, defaultValue);
    }
    int32_t GetInt(std::string_view section, std::string_view name, int32_t defaultValue) override {
        reads.emplace_back(name);
        return MemoryProfile::GetInt(section, name, defaultValue);
    }
};

// The full order of one successful load. A load that stops early must have read a leading part of
// this list, so the order matters as much as the names. It is not the order of writing: the
// defaults write Hue before the StringNum values, and a save leaves Hue out.
const std::vector<std::string> kReadOrder = {
    "IPMask",     "IPPort",     "IPAddress",  "IPAddress2", "IPAddress3", "IPAddress4",
    "IPAddress5", "IPAddress6", "IPAddress7", "IPAddress8", "StringNum",  "StringNum2",
    "StringNum3", "StringNum4", "StringNum5", "StringNum6", "StringNum7", "StringNum8",
    "BaudRate",   "Protocol",   "ComPort",    "FlagCom",    "FlagLan",    "Hue",
    "Left",       "Top"};

using Write = std::pair<std::string, MemoryProfile::Value>;

// Every field but exitHue, which only the exit writes.
auto Fields(const AppSettings& s) {
    // The tuple holds references, so it compares without copying but must not outlive s. A field
    // added to AppSettings goes unnoticed by the round-trip and damage tests until it is listed
    // here. baudClass has no stored name of its own; it is derived from BaudRate during a load.
    return std::tie(s.IPMask, s.IPPort, s.IPAddress, s.StringNum, s.BaudRate, s.Protocol, s.ComPort,
                    s.FlagCom, s.FlagLan, s.Hue, s.Left, s.Top, s.baudClass);
}

// The framework builds a new fixture for each test, so profile, windows and settings never carry
// anything over from one test to another. Within one test they do keep their state, which matters
// in the loops below.
class Settings : public ::testing::Test {
protected:
    ReadLoggingProfile profile;
    FakeWindowSystem windows;
    AppSettings settings;

    // A profile as the first run leaves it; the write and read logs start empty.
    void StoreDefaults() {
        // The defaults are filled into a throwaway object, so the fixture's settings keep whatever
        // the test has put there, and only the profile changes.
        AppSettings scratch;
        WriteDefaultSettings(scratch, profile);
        profile.ClearWriteLog();
    }

    // The profile got exactly these writes, in this order, with these values.
    void ExpectWrites(const std::vector<Write>& expected) {
        // Two checks work together. The values come from the profile's present content, where at()
        // throws for a name that was never stored and so fails the test. The log comparison then
        // catches what the values can't show: an extra, missing, repeated or reordered write.
        std::vector<std::string> names;
        for (const auto& [name, value] : expected) {
            names.push_back("Settings/" + name);
            EXPECT_EQ(profile.Values().at("Settings/" + name), value) << name;
        }
        EXPECT_EQ(profile.WriteLog(), names);
    }
};

}  // namespace

TEST_F(Settings, EmptyProfileGetsTheDefaultsAndLoadsThemNextTime) {
    // Both numbers differ from anything the defaults hold. 4321 shows that a failed load leaves
    // the field alone, and 77 that writing the defaults does not touch exitHue.
    settings.IPPort = 4321;
    settings.exitHue = 77;
    // On an empty profile the first read already fails. The write log is not cleared before the
    // defaults are written, so ExpectWrites below also proves that the failed load stored nothing
    // itself.
    EXPECT_FALSE(LoadSettings(settings, profile));
    EXPECT_EQ(profile.reads, std::vector<std::string>{"IPMask"});
    EXPECT_EQ(settings.IPPort, 4321);

    WriteDefaultSettings(settings, profile);
    // The eight addresses run on from 93 to 100 in the last part, and only the first group names
    // devices. The other seven are written as empty texts rather than left out, because an absent
    // StringNum value would make the next load fail.
    ExpectWrites({{"IPMask", "255.255.255.0"},
                  {"IPPort", 6000},
                  {"IPAddress", "192.168.0.93"},
                  {"IPAddress2", "192.168.0.94"},
                  {"IPAddress3", "192.168.0.95"},
                  {"IPAddress4", "192.168.0.96"},
                  {"IPAddress5", "192.168.0.97"},
                  {"IPAddress6", "192.168.0.98"},
                  {"IPAddress7", "192.168.0.99"},
                  {"IPAddress8", "192.168.0.100"},
                  {"BaudRate", 2400},
                  {"Protocol", 0},
                  {"ComPort", 1},
                  {"FlagCom", 0},
                  {"FlagLan", 1},
                  {"Hue", 220},
                  {"StringNum", "1-64"},
                  {"StringNum2", ""},
                  {"StringNum3", ""},
                  {"StringNum4", ""},
                  {"StringNum5", ""},
                  {"StringNum6", ""},
                  {"StringNum7", ""},
                  {"StringNum8", ""},
                  {"Left", 1},
                  {"Top", 1}});

    const std::array<uint32_t, kEndpointCount> hostOrder = {0xC0A8005D, 0xC0A8005E, 0xC0A8005F,
                                                            0xC0A80060, 0xC0A80061, 0xC0A80062,
                                                            0xC0A80063, 0xC0A80064};
    for (size_t n = 0; n < hostOrder.size(); ++n)
        EXPECT_EQ(settings.IPAddress[n], HostToNet32(hostOrder[n])) << n;
    EXPECT_EQ(settings.IPMask, HostToNet32(0xFFFFFF00u));
    EXPECT_EQ(settings.StringNum,
              (std::array<std::string, kEndpointCount>{"1-64", "", "", "", "", "", "", ""}));
    EXPECT_EQ(
        std::tie(settings.IPPort, settings.BaudRate, settings.baudClass, settings.Protocol,
                 settings.ComPort, settings.FlagCom, settings.FlagLan, settings.Left, settings.Top),
        std::make_tuple(6000, 2400, 0, 0, 1, 0, 1, 1, 1));
    EXPECT_EQ(settings.Hue, 220);
    EXPECT_EQ(settings.exitHue, 77);

    AppSettings loaded;
    // The first load left "IPMask" in the log, which would otherwise stand in front of the full
    // read order.
    profile.reads.clear();
    EXPECT_TRUE(LoadSettings(loaded, profile));
    EXPECT_EQ(profile.reads, kReadOrder);
    EXPECT_EQ(Fields(loaded), Fields(settings));
}

TEST_F(Settings, AMissingValueEndsTheLoadAndTheDefaultsReplaceEverything) {
    // Each row spoils one value of a complete default profile. What counts as missing depends on
    // the value: 0 for IPPort, BaudRate and ComPort, 65535 for FlagCom, Left and Top, an empty
    // text for the mask and the addresses, and "m" for a group, since an empty group is valid.
    struct Row {
        const char* damage;
        std::function<void(MemoryProfile&)> apply;
        const char* lastRead;
    };
    const std::string_view S = kSettingsSection;
    const Row rows[] = {
        {"IPMask absent", [S](MemoryProfile& p) { p.Erase(S, "IPMask"); }, "IPMask"},
        {"IPMask empty", [S](MemoryProfile& p) { p.WriteText(S, "IPMask", ""); }, "IPMask"},
        {"IPPort 0", [S](MemoryProfile& p) { p.WriteInt(S, "IPPort", 0); }, "IPPort"},
        {"IPAddress3 empty", [S](MemoryProfile& p) { p.WriteText(S, "IPAddress3", ""); },
         "IPAddress3"},
        {"StringNum5 m", [S](MemoryProfile& p) { p.WriteText(S, "StringNum5", "m"); },
         "StringNum5"},
        {"StringNum8 absent", [S](MemoryProfile& p) { p.Erase(S, "StringNum8"); }, "StringNum8"},
        {"BaudRate 0", [S](MemoryProfile& p) { p.WriteInt(S, "BaudRate", 0); }, "BaudRate"},
        {"Protocol absent", [S](MemoryProfile& p) { p.Erase(S, "Protocol"); }, "Protocol"},
        {"ComPort 0", [S](MemoryProfile& p) { p.WriteInt(S, "ComPort", 0); }, "ComPort"},
        {"FlagCom 65535", [S](MemoryProfile& p) { p.WriteInt(S, "FlagCom", 65535); }, "FlagCom"},
        {"FlagLan absent", [S](MemoryProfile& p) { p.Erase(S, "FlagLan"); }, "FlagLan"},
        {"Hue absent", [S](MemoryProfile& p) { p.Erase(S, "Hue"); }, "Hue"},
        {"Left 65535", [S](MemoryProfile& p) { p.WriteInt(S, "Left", 65535); }, "Left"},
        {"Top 65535", [S](MemoryProfile& p) { p.WriteInt(S, "Top", 65535); }, "Top"},
    };
    AppSettings defaults;
    WriteDefaultSettings(defaults, profile);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.damage);
        // A profile of its own for each row keeps the damage of earlier rows out and starts with
        // an empty read log.
        ReadLoggingProfile damaged;
        AppSettings scratch;
        WriteDefaultSettings(scratch, damaged);
        row.apply(damaged);

        AppSettings loaded;
        EXPECT_FALSE(LoadSettings(loaded, damaged));
        // lastRead has to be a name from kReadOrder; for one that isn't found, last + 1 would lie
        // past the end. For "IPAddress3", at index 4, the expected log is the first five names.
        const auto last = std::find(kReadOrder.begin(), kReadOrder.end(), row.lastRead);
        EXPECT_EQ(damaged.reads, std::vector<std::string>(kReadOrder.begin(), last + 1));

        // loaded is partly filled by now, in the last row with almost everything. Writing the
        // defaults must therefore set each compared field itself and not count on a fresh object.
        WriteDefaultSettings(loaded, damaged);
        EXPECT_EQ(Fields(loaded), Fields(defaults));
    }
}

TEST_F(Settings, ValuesReadBeforeTheMissingOneAreKept) {
    // ComPort 0 below ends the load. IPPort, StringNum2 and BaudRate come before ComPort in the
    // read order, FlagLan after it, so the checks cover both sides of the stop.
    StoreDefaults();
    profile.WriteInt(kSettingsSection, "IPPort", 7000);
    profile.WriteText(kSettingsSection, "StringNum2", "5");
    profile.WriteInt(kSettingsSection, "BaudRate", 9600);
    profile.WriteInt(kSettingsSection, "ComPort", 0);
    // Marks that a continued load would overwrite: FlagLan is stored as 1, and 9600 baud belongs
    // to class 2, not 3.
    settings.FlagLan = 33;
    settings.baudClass = 3;

    EXPECT_FALSE(LoadSettings(settings, profile));
    EXPECT_EQ(settings.IPPort, 7000);
    EXPECT_EQ(settings.StringNum[1], "5");
    EXPECT_EQ(settings.BaudRate, 9600);
    // The value that ended the load has been put into its field as well, so after a failure
    // ComPort holds 0 and not what it held before.
    EXPECT_EQ(settings.ComPort, 0);
    // Nothing after the missing value is read, and nothing is derived.
    EXPECT_EQ(settings.FlagLan, 33);
    EXPECT_EQ(settings.baudClass, 3);
}

TEST_F(Settings, StoredValuesThatLoad) {
    // The counterpart to the damaged rows: odd values that the load accepts, each with a check of
    // what arrives in the settings.
    struct Row {
        const char* stored;
        std::function<void(MemoryProfile&)> apply;
        std::function<void(const AppSettings&)> check;
    };
    const std::string_view S = kSettingsSection;
    // Hue is cut to a byte, so 300 becomes 300 - 256 = 44. In "10.1" the last part fills the
    // remaining three bytes, which gives 10.0.0.1. Text that is no address does not fail the load
    // but gives all ones, which reads the same in either byte order and so needs no conversion.
    const Row rows[] = {
        {"StringNum5 empty is an empty group",
         [S](MemoryProfile& p) { p.WriteText(S, "StringNum5", ""); },
         [](const AppSettings& s) { EXPECT_EQ(s.StringNum[4], ""); }},
        {"Hue 300 keeps its low 8 bits", [S](MemoryProfile& p) { p.WriteInt(S, "Hue", 300); },
         [](const AppSettings& s) { EXPECT_EQ(s.Hue, 44); }},
        {"Hue 0", [S](MemoryProfile& p) { p.WriteInt(S, "Hue", 0); },
         [](const AppSettings& s) { EXPECT_EQ(s.Hue, 0); }},
        {"BaudRate 19200 is kept, in rate class 0",
         [S](MemoryProfile& p) { p.WriteInt(S, "BaudRate", 19200); },
         [](const AppSettings& s) {
             EXPECT_EQ(s.BaudRate, 19200);
             EXPECT_EQ(s.baudClass, 0);
         }},
        {"BaudRate 57600", [S](MemoryProfile& p) { p.WriteInt(S, "BaudRate", 57600); },
         [](const AppSettings& s) { EXPECT_EQ(s.baudClass, 3); }},
        {"IPAddress3 10.1", [S](MemoryProfile& p) { p.WriteText(S, "IPAddress3", "10.1"); },
         [](const AppSettings& s) { EXPECT_EQ(s.IPAddress[2], HostToNet32(0x0A000001u)); }},
        {"IPAddress3 abc", [S](MemoryProfile& p) { p.WriteText(S, "IPAddress3", "abc"); },
         [](const AppSettings& s) { EXPECT_EQ(s.IPAddress[2], 0xFFFFFFFFu); }},
        {"IPMask 255.255.0.0 and IPPort 7000",
         [S](MemoryProfile& p) {
             p.WriteText(S, "IPMask", "255.255.0.0");
             p.WriteInt(S, "IPPort", 7000);
         },
         [](const AppSettings& s) {
             EXPECT_EQ(s.IPMask, HostToNet32(0xFFFF0000u));
             EXPECT_EQ(s.IPPort, 7000);
         }},
        {"a negative port number", [S](MemoryProfile& p) { p.WriteInt(S, "ComPort", -3); },
         [](const AppSettings& s) { EXPECT_EQ(s.ComPort, -3); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        MemoryProfile stored;
        AppSettings scratch;
        WriteDefaultSettings(scratch, stored);
        row.apply(stored);
        AppSettings loaded;
        // The check of a failed load would only report leftovers, so the test ends here, and the
        // rows after it are not run.
        ASSERT_TRUE(LoadSettings(loaded, stored));
        row.check(loaded);
    }
}

TEST_F(Settings, AddressesAreSavedAsFourDecimalParts) {
    const std::pair<const char*, const char*> rows[] = {
        {"10.1", "10.0.0.1"}, {"abc", "255.255.255.255"}, {"0x7f.1", "127.0.0.1"}};
    for (const auto& [stored, saved] : rows) {
        SCOPED_TRACE(stored);
        // profile and settings are shared by all rows, so the profile goes back to the defaults
        // before each one; the load then refills the settings.
        StoreDefaults();
        profile.WriteText(kSettingsSection, "IPAddress3", stored);
        ASSERT_TRUE(LoadSettings(settings, profile));
        // No window has been added here, so the save has no position to store and only the
        // settings reach the profile.
        SaveSettings(settings, profile, windows);
        EXPECT_EQ(profile.GetText(kSettingsSection, "IPAddress3", ""), saved);
    }
}

TEST_F(Settings, SaveWritesEveryValueButHueThenTheWindowPosition) {
    StoreDefaults();
    // The profile holds 99 while the settings get 10. If 99 is still there at the end, the save
    // did not write Hue.
    profile.WriteInt(kSettingsSection, "Hue", 99);
    CallbackTarget mainWindow;
    // The window stands at 120, 45 while settings.Left and Top are set to 5 and 6 below, so the
    // expected writes show that the position comes from the window itself.
    windows.AddWindow(std::string(kMainCaption), &mainWindow, {120, 45, 400, 300});
    settings.IPMask = InetAddr("255.255.0.0");
    settings.IPPort = 7001;
    // Each endpoint gets a different address and group, so a value saved under a neighbour's name
    // would show.
    for (int n = 0; n < kEndpointCount; ++n) {
        settings.IPAddress[n] = InetAddr("127.0.0." + std::to_string(n + 1));
        settings.StringNum[n] = std::to_string(n + 10);
    }
    // Groups are saved as plain text without being interpreted: the space stays, although a
    // group's reading ends at it.
    settings.StringNum[7] = "3, 5";
    settings.BaudRate = 19200;
    settings.Protocol = 0;
    settings.ComPort = 3;
    settings.FlagCom = 1;
    settings.FlagLan = 0;
    settings.Hue = 10;
    settings.Left = 5;
    settings.Top = 6;
    // Storing the defaults cleared the log, but the Hue written after that is in it again and
    // would spoil the exact comparison.
    profile.ClearWriteLog();

    SaveSettings(settings, profile, windows);
    ExpectWrites({{"IPMask", "255.255.0.0"},
                  {"IPPort", 7001},
                  {"IPAddress", "127.0.0.1"},
                  {"IPAddress2", "127.0.0.2"},
                  {"IPAddress3", "127.0.0.3"},
                  {"IPAddress4", "127.0.0.4"},
                  {"IPAddress5", "127.0.0.5"},
                  {"IPAddress6", "127.0.0.6"},
                  {"IPAddress7", "127.0.0.7"},
                  {"IPAddress8", "127.0.0.8"},
                  {"StringNum", "10"},
                  {"StringNum2", "11"},
                  {"StringNum3", "12"},
                  {"StringNum4", "13"},
                  {"StringNum5", "14"},
                  {"StringNum6", "15"},
                  {"StringNum7", "16"},
                  {"StringNum8", "3, 5"},
                  {"BaudRate", 19200},
                  {"Protocol", 0},
                  {"ComPort", 3},
                  {"FlagCom", 1},
                  {"FlagLan", 0},
                  {"Left", 120},
                  {"Top", 45}});
    EXPECT_EQ(profile.Values().at("Settings/Hue"), MemoryProfile::Value(99));
}

TEST_F(Settings, WindowPositionNeedsTheMainWindow) {
    CallbackTarget other;
    // The caption differs from the main window's by a trailing space only. Captions must match
    // exactly, so this window gives no position and nothing is written.
    windows.AddWindow("Vostrel ", &other, {300, 200, 400, 300});
    SaveWindowPosition(profile, windows);
    EXPECT_TRUE(profile.WriteLog().empty());

    CallbackTarget mainWindow;
    // Both windows exist now and the exact caption decides. A negative left edge is stored as it
    // is, not clamped to the screen.
    windows.AddWindow("Vostrel", &mainWindow, {-20, 700, 100, 800});
    SaveWindowPosition(profile, windows);
    ExpectWrites({{"Left", -20}, {"Top", 700}});
}

TEST(BaudRates, ClassAndRateOfTheDialogList) {
    // The two functions are inverse only for the four listed rates. Any other tested rate falls
    // into class 0 and any class outside 0 to 3 gives 2400, so 19200 turned into a class and back
    // comes out as 2400.
    const std::pair<int32_t, int32_t> rateToClass[] = {{2400, 0},  {4800, 1}, {9600, 2}, {57600, 3},
                                                       {19200, 0}, {0, 0},    {-4800, 0}};
    for (const auto& [rate, baudClass] : rateToClass)
        EXPECT_EQ(BaudClassOf(rate), baudClass) << rate;
    const std::pair<int32_t, int32_t> classToRate[] = {{0, 2400},  {1, 4800}, {2, 9600},
                                                       {3, 57600}, {4, 2400}, {-1, 2400}};
    for (const auto& [baudClass, rate] : classToRate)
        EXPECT_EQ(BaudRateOfClass(baudClass), rate) << baudClass;
}
