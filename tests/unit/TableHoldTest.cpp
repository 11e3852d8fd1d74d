// A table camera's hold settings through the dispatcher, on timers fired by hand: the held
// frame renewed every N seconds (the same frame, no new command for the repeat rule, a renewal
// row in the monitor), none at 0, exactly one stop at the release by the entry's method, and
// the look after a stop answered on the camera's own line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DispatchRig.h"
#include "app/CameraTableStore.h"
#include "protocol/LineTap.h"
#include "protocol/TableChange.h"
#include "support/MemoryProfile.h"

namespace {

using Events = std::vector<std::string>;

constexpr char kPanLeft[] = "line /dev/ttyUSB1.send FF 03 00 04 1F 00 26";
constexpr char kStop[] = "line /dev/ttyUSB1.send FF 03 00 00 00 00 03";
constexpr char kZeroLeft[] = "line /dev/ttyUSB1.send FF 03 00 04 00 00 07";

struct HoldRig : DispatchRig {
    explicit HoldRig(HoldSettings hold) : DispatchRig(0, 1) {
        ApplyCameraTable(dispatcher, routes,
                         {{{3,
                            "dome",
                            CameraKind::PelcoD,
                            SerialLineConfig{"/dev/ttyUSB1", 9600, true},
                            3,
                            hold,
                            {}}}});
        session.deviceAddress = 3;
        log.Clear();
    }
    // The timers of the camera's hold that still run.
    std::vector<ManualTimer*> Running() {
        std::vector<ManualTimer*> running;
        for (ManualTimer* timer : timers.made)
            if (timer->Running()) running.push_back(timer);
        return running;
    }
};

}  // namespace

TEST(TableHold, RenewalsEveryNSecondsWhileHeldAndOneStopAtTheRelease) {
    HoldRig rig({.renewSeconds = 5});
    rig.lineTap.SetEnabled(true);
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);  // the pad's repeat: nothing new goes
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(rig.Running().size(), 1u);
        EXPECT_EQ(rig.Running()[0]->lastWait, std::chrono::milliseconds(5000));
        rig.Running()[0]->Fire();
    }
    rig.dispatcher.Stop();
    EXPECT_EQ(rig.log.Events(), (Events{kPanLeft, kPanLeft, kPanLeft, kPanLeft, kStop}));
    EXPECT_TRUE(rig.Running().empty());
    // The monitor tells the renewals from the command.
    std::vector<LineVerdict> verdicts;
    for (const LineEvent& event : rig.lineTap.Drain().events) verdicts.push_back(event.verdict);
    EXPECT_EQ(verdicts, (std::vector<LineVerdict>{LineVerdict::Frame, LineVerdict::Renewal,
                                                  LineVerdict::Renewal, LineVerdict::Renewal,
                                                  LineVerdict::Frame}));
}

TEST(TableHold, AtZeroOneFramePerHoldAndOneStop) {
    HoldRig rig({});
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    EXPECT_TRUE(rig.Running().empty());
    rig.dispatcher.Stop();
    EXPECT_EQ(rig.log.Events(), (Events{kPanLeft, kStop}));
}

TEST(TableHold, TheEntrysStopMethodAtTheRelease) {
    const std::pair<StopMethod, Events> cases[] = {
        {StopMethod::ZeroSpeedMove, {kPanLeft, kZeroLeft}},
        {StopMethod::Both, {kPanLeft, kZeroLeft, kStop}},
    };
    for (const auto& [method, events] : cases) {
        HoldRig rig({.stopMethod = method});
        rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        rig.dispatcher.Stop();
        EXPECT_EQ(rig.log.Events(), events);
    }
}

TEST(TableHold, ACameraStillMovingAfterTheStopIsStoppedAgainByItsAnswersOnItsLine) {
    HoldRig rig({.checkStop = true});
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    rig.dispatcher.Stop();
    RecordingLine* line = rig.lines.Named("/dev/ttyUSB1");
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->heard);
    line->heard(MakeFrame(3, 0, 0x59, 0x04, 0xB0));
    line->heard(MakeFrame(9, 0, 0x59, 0x00, 0x10));  // another camera's answer on that line
    ASSERT_EQ(rig.Running().size(), 1u);
    rig.Running()[0]->Fire();
    line->heard(MakeFrame(3, 0, 0x59, 0x04, 0x80));
    rig.Running()[0]->Fire();
    const Events events = rig.log.Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], kStop);
    EXPECT_EQ(events.back(), kZeroLeft);
    // The camera's state says so until its next motion.
    EXPECT_TRUE(rig.routes.RouteOf(3).movedAfterStop);
    rig.dispatcher.StartMotion(Motion::PanLeft, 49);
    EXPECT_FALSE(rig.routes.RouteOf(3).movedAfterStop);
}

TEST(TableHoldStore, TheHoldSettingsComeBackAsSavedAndAbsentOnesAreTheDefaults) {
    MemoryProfile profile;
    CameraTable table{{{3,
                        "dome",
                        CameraKind::PelcoD,
                        SerialLineConfig{"/dev/ttyUSB1", 9600, true},
                        3,
                        {15, StopMethod::Both, true},
                        {}},
                       {4,
                        "old",
                        CameraKind::PelcoP,
                        SerialLineConfig{"/dev/ttyUSB1", 9600, true},
                        4,
                        {0, StopMethod::ZeroSpeedMove, false},
                        {}}}};
    SaveCameraTable(table, profile);
    EXPECT_EQ(profile.GetText(kCamerasSection, "Camera3StopMethod", ""), "both");
    EXPECT_EQ(profile.GetInt(kCamerasSection, "Camera3RenewSeconds", -1), 15);
    EXPECT_EQ(LoadCameraTable(profile), table);
    // A profile written before these settings, or with values out of range, reads the defaults.
    profile.WriteText(kCamerasSection, "Camera3StopMethod", "brake");
    profile.WriteInt(kCamerasSection, "Camera3RenewSeconds", 3600);
    profile.WriteText(kCamerasSection, "Camera4StopMethod", "");
    const CameraTable read = LoadCameraTable(profile);
    EXPECT_EQ(read.entries[0].hold, (HoldSettings{0, StopMethod::ProtocolStop, true}));
    EXPECT_EQ(read.entries[1].hold, HoldSettings{});
}
