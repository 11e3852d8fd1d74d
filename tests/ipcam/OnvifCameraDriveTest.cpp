/*
 * Drives an OnvifCameraDrive against a fake camera and compares the whole ordered list of commands
 * that came out, so a missing, extra or reordered command fails. RecordingCamera turns each call
 * into a short text, and DriveRig gives each test a fresh camera and drive.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "ipcam/OnvifCameraDrive.h"

namespace {

using Calls = std::vector<std::string>;

class RecordingCamera final : public CameraCommands {
public:
    // panTilt must be set, as it is read unchecked; a velocity without a zoom is written as 0.
    void Move(const onvif::PtzVelocity& velocity) override {
        calls.push_back(QStringLiteral("move %1 %2 %3")
                            .arg(velocity.panTilt->first)
                            .arg(velocity.panTilt->second)
                            .arg(velocity.zoom.value_or(0))
                            .toStdString());
    }
    void Stop() override { calls.emplace_back("stop"); }
    void FocusMove(double fraction) override {
        calls.push_back("focus " + QString::number(fraction).toStdString());
    }
    void FocusStop() override { calls.emplace_back("focusStop"); }
    void GotoPreset(int number) override { calls.push_back("goto " + std::to_string(number)); }
    void SetPreset(int number) override { calls.push_back("set " + std::to_string(number)); }
    void RemovePreset(int number) override { calls.push_back("remove " + std::to_string(number)); }
    void Auxiliary(int number, bool on) override {
        calls.push_back("aux " + std::to_string(number) + (on ? " on" : " off"));
    }
    // Answers true for any function, so the drive is only tried with a camera that accepts.
    bool RunFunction(onvif::CameraFunction function) override {
        calls.push_back("function " + std::to_string(static_cast<int>(function)));
        return true;
    }
    void QueryStatus() override { calls.emplace_back("status"); }
    Calls calls;
};

struct DriveRig {
    // Must stay above the drive: members are built in this order, and the drive is given the
    // camera.
    RecordingCamera camera;
    OnvifCameraDrive drive{camera};
};

TEST(OnvifCameraDrive, AHeldMotionMovesAndItsReleaseStops) {
    DriveRig rig;
    // Speed 50 comes out as 0.5, negative for left; the zoom then follows as a move of its own
    // with no stop between.
    rig.drive.StartMotion({Motion::PanLeft, 50, std::nullopt});
    rig.drive.StartMotion({Motion::ZoomTele, 20, std::nullopt});
    rig.drive.Stop();
    rig.drive.Stop();  // a stop with nothing moving still goes out
    EXPECT_EQ(rig.camera.calls, (Calls{"move -0.5 0 0", "move 0 0 0.2", "stop", "stop"}));
}

TEST(OnvifCameraDrive, FocusAndMovesEndEachOther) {
    DriveRig rig;
    rig.drive.StartMotion({Motion::FocusNear, 50, std::nullopt});
    rig.drive.StartMotion({Motion::TiltUp, 10, std::nullopt});
    // Changing from a move to focus sends "stop" first, as the change before it sent "focusStop".
    // With focus running, the final Stop sends both stops.
    rig.drive.StartMotion({Motion::FocusFar, 30, std::nullopt});
    rig.drive.Stop();
    EXPECT_EQ(rig.camera.calls, (Calls{"focus -0.5", "focusStop", "move 0 0.1 0", "stop",
                                       "focus 0.3", "stop", "focusStop"}));
}

TEST(OnvifCameraDrive, PresetsAuxAndCameraFunctionsGoOutAndAutoPanAndResetSendNothing) {
    using onvif::CameraFunction;
    // Builds the text as RecordingCamera does, so renumbering the enum does not break the expected
    // list.
    const auto function = [](CameraFunction f) {
        return "function " + std::to_string(static_cast<int>(f));
    };
    DriveRig rig;
    rig.drive.RunAction(Action::GoToPreset, 12);
    rig.drive.RunAction(Action::SetPreset, 255);
    rig.drive.RunAction(Action::ClearPreset, 3);
    rig.drive.RunAction(Action::AuxOn, 2);
    rig.drive.RunAction(Action::AuxOff, 2);
    // Eight actions give six calls: both scans map to StartAutoScan, while AutoPan3 and Reset add
    // nothing.
    for (const Action action :
         {Action::CameraMenu, Action::ScanOrPanOff, Action::AutoScan1, Action::AutoScan3,
          Action::AutoPan3, Action::SetLeftLimit, Action::SetRightLimit, Action::Reset}) {
        rig.drive.RunAction(action, 0);
    }
    EXPECT_EQ(
        rig.camera.calls,
        (Calls{"goto 12", "set 255", "remove 3", "aux 2 on", "aux 2 off",
               function(CameraFunction::OsdMenu), function(CameraFunction::StopScan),
               function(CameraFunction::StartAutoScan), function(CameraFunction::StartAutoScan),
               function(CameraFunction::SetManualLimits),
               function(CameraFunction::SaveManualLimits)}));
}

}  // namespace
