/*
 * Runs InitInstance against an in-memory profile, with a lambda in place of the main window, and
 * checks what is read, built and written around it. The profile belongs to the fixture and
 * outlives each Start call, so a second Start in one test finds what the first one stored.
 */
#include <gtest/gtest.h>

#include "app/DraventApp.h"
#include "model/AppSettings.h"
#include "model/DeviceIpMap.h"
#include "model/InetText.h"
#include "support/MemoryProfile.h"

namespace {

struct StartUp : ::testing::Test {
    MemoryProfile profile;

    // One start of the program: fresh records, as a new process has.
    AppSettings Start(MainWindowExit exit, uint8_t alphaAtExit,
                      std::vector<std::string>* writes = nullptr) {
        AppSettings settings;
        DeviceIpMap map;
        CDraventApp app(settings, map, profile);
        // Cleared after the app is constructed, so the log holds just what InitInstance writes.
        profile.ClearWriteLog();
        app.InitInstance([&] {
            // On Cancelled the alphaAtExit argument goes unused and exitHue keeps its earlier
            // value.
            if (exit == MainWindowExit::ThroughExit) settings.exitHue = alphaAtExit;
            return exit;
        });
        if (writes) *writes = profile.WriteLog();
        return settings;
    }
};

TEST_F(StartUp, FirstRunWritesDefaultsAndASecondRunWritesNone) {
    std::vector<std::string> writes;
    AppSettings first = Start(MainWindowExit::ThroughExit, 220, &writes);
    EXPECT_EQ(first.FlagLan, 1);
    EXPECT_EQ(first.FlagCom, 0);
    EXPECT_EQ(first.Left, 1);
    EXPECT_EQ(first.Top, 1);
    EXPECT_GT(writes.size(), 20u);  // every default, then "Hue"
    EXPECT_EQ(writes.back(), "Settings/Hue");

    Start(MainWindowExit::ThroughExit, 180, &writes);
    // The defaults are already stored by now, so the opacity at exit is the single write: 180
    // replaces 220.
    EXPECT_EQ(writes, std::vector<std::string>{"Settings/Hue"});
    EXPECT_EQ(profile.GetInt("Settings", "Hue", 0), 180);
}

TEST_F(StartUp, EscapeLeavesTheStoredOpacityAlone) {
    Start(MainWindowExit::ThroughExit, 150);
    std::vector<std::string> writes;
    AppSettings second = Start(MainWindowExit::Cancelled, 0, &writes);
    EXPECT_TRUE(writes.empty());
    EXPECT_EQ(profile.GetInt("Settings", "Hue", 0), 150);
    EXPECT_EQ(second.Hue, 150);
}

TEST_F(StartUp, TheMapIsBuiltBeforeTheMainWindowRuns) {
    AppSettings settings;
    DeviceIpMap map;
    CDraventApp app(settings, map, profile);
    // Filled inside the callback, because a check after InitInstance returns could not tell
    // whether the map was ready in time. The 0 remains, and fails the test, if the callback never
    // runs.
    uint32_t entryOfDevice1 = 0;
    app.InitInstance([&] {
        entryOfDevice1 = map[1];
        return MainWindowExit::Cancelled;
    });
    EXPECT_EQ(entryOfDevice1, InetAddr("192.168.0.93"));
}

}  // namespace
