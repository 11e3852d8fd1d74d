// The program's joystick loads SDL at run time, only when there is a device to read or the
// window asks, and takes a library that cannot be loaded as a state. This program does not link
// SDL, so what is in the process is what the stick loaded (SDL2.dll beside it in the Windows
// lane). Each test runs in a process of its own (SDL, once loaded, stays).
#include <gtest/gtest.h>

#include <string>

#include "SdlInProcess.h"
#include "joystick/sdl/OnDemandSdlStick.h"
#include "support/Recorders.h"

namespace {

struct StickRig {
    RecordingLog log;
    bool present = false;
    int looks = 0;
    OnDemandSdlStick stick{log, [this] {
                               ++looks;
                               return present;
                           }};
};

TEST(OnDemandSdl, NoDeviceLeavesSdlOutOfTheProcess) {
    StickRig rig;
    EXPECT_FALSE(rig.stick.Open(""));
    EXPECT_FALSE(rig.stick.Open("Some stick"));
    EXPECT_EQ(rig.looks, 2);
    EXPECT_EQ(rig.stick.Backend(), StickBackend::NotLoaded);
    EXPECT_FALSE(rig.stick.Read().present);
    EXPECT_FALSE(SdlInProcess());
}

TEST(OnDemandSdl, ADeviceThereLoadsAndStartsSdl) {
    StickRig rig;
    rig.present = true;
    // SDL finds no joystick here: loaded and started, nothing opened.
    EXPECT_FALSE(rig.stick.Open(""));
    EXPECT_EQ(rig.stick.Backend(), StickBackend::Ready);
    EXPECT_TRUE(SdlInProcess());
    EXPECT_TRUE(rig.log.Lines().empty());
    // Loaded once: the next look goes to SDL itself.
    EXPECT_FALSE(rig.stick.Open(""));
    EXPECT_EQ(rig.looks, 1);
}

TEST(OnDemandSdl, TheWindowLoadsSdlWithoutADevice) {
    StickRig rig;
    rig.stick.Prepare();
    EXPECT_EQ(rig.stick.Backend(), StickBackend::Ready);
    EXPECT_TRUE(SdlInProcess());
    EXPECT_EQ(rig.looks, 0);
}

// Run only with a broken libSDL2-2.0.so.0 first on the library path (tests/CMakeLists.txt).
TEST(BrokenSdl, IsAStateAndOneLogLine) {
    StickRig rig;
    rig.present = true;
    EXPECT_FALSE(rig.stick.Open(""));
    EXPECT_EQ(rig.stick.Backend(), StickBackend::NotLoadable);
    EXPECT_FALSE(rig.stick.Read().present);
    rig.stick.Prepare();
    EXPECT_FALSE(rig.stick.Open(""));
    EXPECT_EQ(rig.stick.Backend(), StickBackend::NotLoadable);
    const auto lines = rig.log.Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].area, LogArea::Joystick);
    EXPECT_NE(lines[0].line.find("libSDL2-2.0.so.0"), std::string::npos) << lines[0].line;
    EXPECT_FALSE(SdlInProcess());
}

}  // namespace
