/*
 * Feeds frames from the panel's own builders into a CameraTable and checks the line returned for a
 * frame or the state kept for its address. The fixture's Send applies one frame or a whole action,
 * and Camera looks up the resulting state. The test framework creates a new fixture for each test,
 * so every test starts with an empty table.
 */
#include <gtest/gtest.h>

#include <string>

#include "CameraTable.h"
#include "protocol/Commands.h"

namespace {

struct CameraTableTest : ::testing::Test {
    CameraTable table;

    std::string Send(const PelcoFrame& frame) { return table.Apply(frame); }
    // Both frames of a two-frame action; the line of the last.
    std::string Send(Action action, uint8_t address, int argument = 0) {
        const ActionFrames built = BuildAction(action, address, argument);
        std::string line = Send(built.first);
        // The second frame is applied directly after the first, and its line replaces the first
        // one's.
        if (built.count == 2) line = Send(built.second);
        return line;
    }
    const CameraState& Camera(uint8_t address) {
        const CameraState* state = table.Find(address);
        // A fatal assertion cannot be used in a function that returns a value, so a missing camera
        // is recorded as a failure and a static default state keeps the reference valid.
        EXPECT_NE(state, nullptr);
        static const CameraState kNone;
        return state ? *state : kNone;
    }
};

TEST_F(CameraTableTest, AMotionRunsUntilTheStopAndEachStandardFrameReplacesTheLast) {
    Send(MotionFrame(Motion::PanLeft, 1, 49));
    EXPECT_TRUE(StateWords(Camera(1)).starts_with("pan left speed 31,"));
    Send(MotionFrame(Motion::ZoomTele, 1, 49));
    EXPECT_TRUE(StateWords(Camera(1)).starts_with("zoom tele,"));
    Send(StopFrame(1));
    EXPECT_TRUE(StateWords(Camera(1)).starts_with("stopped,"));
    // One count each for the pan, the zoom and the stop.
    EXPECT_EQ(Camera(1).frames, 3);
}

TEST_F(CameraTableTest, AuxOutputsSwitchOnAndOffOneByOne) {
    Send(Action::AuxOn, 1, 3);
    Send(Action::AuxOn, 1, 5);
    Send(Action::AuxOff, 1, 3);
    EXPECT_FALSE(Camera(1).auxOn[3]);
    EXPECT_TRUE(Camera(1).auxOn[5]);
    EXPECT_NE(StateWords(Camera(1)).find("AUX on 5,"), std::string::npos);
}

TEST_F(CameraTableTest, TheConfirmAndTheScanSpeedNeedTheirFirstFrameRightBefore) {
    Send(BuildAction(Action::AuxOn, 1, 3).first);
    // The confirm for address 2 does not borrow address 1's AUX frame.
    EXPECT_EQ(Send(BuildAction(Action::AuxOn, 2, 3).second),
              "addr 2 preset 90 go (AUX confirm without an AUX command)");
    Send(BuildAction(Action::AutoScan2, 1, 0).first);
    // The stop comes between the speed choice and the scan start, so the choice no longer applies.
    Send(StopFrame(1));
    EXPECT_EQ(Send(BuildAction(Action::AutoScan2, 1, 0).second),
              "addr 1 auto scan (speed not chosen)");
}

TEST_F(CameraTableTest, PresetsKeepTheLastOrdinaryGoAndTheSetOnes) {
    Send(Action::GoToPreset, 1, 16);
    Send(Action::CameraMenu, 1);
    Send(Action::SetPreset, 1, 20);
    Send(Action::SetPreset, 1, 21);
    Send(Action::ClearPreset, 1, 20);
    Send(Action::SetLeftLimit, 1);
    // Neither the menu command nor the limit changes the remembered preset 16.
    EXPECT_EQ(Camera(1).lastPreset, 16);
    // Of the stored presets 20 and 21, clearing 20 leaves one.
    EXPECT_EQ(Camera(1).presets.count(), 1u);
    EXPECT_TRUE(Camera(1).presets[21]);
    EXPECT_TRUE(Camera(1).leftLimit);
    EXPECT_FALSE(Camera(1).rightLimit);
    EXPECT_TRUE(Camera(1).menuShown);
    Send(Action::CameraMenu, 1);
    EXPECT_FALSE(Camera(1).menuShown);
}

TEST_F(CameraTableTest, TheOffPresetNamesTheModeItEndsAndResetStopsAll) {
    EXPECT_EQ(Send(Action::AutoPan1, 1), "addr 1 auto pan speed 1");
    EXPECT_EQ(Send(Action::ScanOrPanOff, 1), "addr 1 auto pan off");
    EXPECT_EQ(Send(Action::AutoScan3, 1), "addr 1 auto scan speed 3");
    EXPECT_EQ(Send(Action::ScanOrPanOff, 1), "addr 1 auto scan off");
    // The previous Off already ended the scan, so there is no mode left to name.
    EXPECT_EQ(Send(Action::ScanOrPanOff, 1), "addr 1 scan/pan off");

    Send(Action::AutoScan1, 1);
    Send(MotionFrame(Motion::TiltUp, 1, 49));
    Send(Action::Reset, 1);
    EXPECT_EQ(Camera(1).mode, CameraState::Mode::None);
    EXPECT_TRUE(StateWords(Camera(1)).starts_with("stopped,"));
}

TEST_F(CameraTableTest, TheTableListsEveryAddressInOrder) {
    EXPECT_EQ(table.Text(), "state: no frames yet");
    Send(Action::AutoScan2, 7);
    Send(Action::AuxOn, 7, 2);
    Send(MotionFrame(Motion::PanRight, 3, 49));
    // Address 7 was sent two actions of two frames each, hence 4; address 3 came last but is
    // listed first.
    EXPECT_EQ(table.Text(),
              "state addr 3: pan right speed 31, AUX all off, scan/pan off, frames 1\n"
              "state addr 7: stopped, AUX on 2, auto scan speed 2, frames 4");
}

}  // namespace
