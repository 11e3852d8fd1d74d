// The drive reading SDL's virtual joystick, sending through the program's dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StickRig.h"

namespace {

using Frames = std::vector<std::string>;

const std::string kStop5 = "FF 05 00 00 00 00 05";
constexpr int kPan = 0;
constexpr int kTilt = 1;
constexpr int kTwist = 2;
constexpr int16_t kFull = 32767;
constexpr int16_t kEdge = 3932;  // 0.12 of the travel
constexpr uint8_t kHatUp = 1;

struct DeflectionRow {
    const char* name;
    int16_t pan;
    int16_t tilt;
    int16_t twist;
    void (*adjust)(JoystickSettings&);
    PelcoFrame command;  // on device 5; none sent when its address is 0
};

void Defaults(JoystickSettings&) {}
void Linear(JoystickSettings& settings) { settings.curve = ResponseCurve::Linear; }
void InvertPan(JoystickSettings& settings) { settings.axes[0].inverted = true; }
void Capped(JoystickSettings& settings) { settings.capAtSliderSpeed = true; }

TEST(StickDrive, DeflectionsToFramesInBothProtocols) {
    const std::vector<DeflectionRow> rows{
        {"the dead zone's edge sends nothing", kEdge, 0, 0, Defaults, {}},
        {"the first step past it: speed 1", kEdge + 1, 0, 0, Defaults,
         MakeFrame(5, 0, 0x02, 0x01, 0)},
        {"full", kFull, 0, 0, Defaults, MakeFrame(5, 0, 0x02, 0x3F, 0)},
        {"inverted", kFull, 0, 0, InvertPan, MakeFrame(5, 0, 0x04, 0x3F, 0)},
        {"quadratic half way", 17858, 0, 0, Defaults, MakeFrame(5, 0, 0x02, 0x10, 0)},
        {"linear half way", 17858, 0, 0, Linear, MakeFrame(5, 0, 0x02, 0x20, 0)},
        {"forward, each axis its speed", -17858, -32768, 0, Defaults,
         MakeFrame(5, 0, 0x0C, 0x10, 0x3F)},
        {"pan and zoom in one frame", kFull, 0, kFull, Defaults, MakeFrame(5, 0, 0x22, 0x3F, 0)},
        {"tilt and zoom wide", 0, kFull, -32768, Defaults, MakeFrame(5, 0, 0x50, 0, 0x3F)},
        {"the twist alone", 0, 0, kFull, Defaults, MakeFrame(5, 0, 0x20, 0, 0)},
        {"capped at the slider's 49", kFull, kFull, 0, Capped, MakeFrame(5, 0, 0x12, 0x1F, 0x1F)},
    };
    for (const DeflectionRow& row : rows) {
        for (const int32_t protocol : {0, 1}) {
            SCOPED_TRACE(testing::Message() << row.name << ", Protocol " << protocol);
            JoystickSettings settings = DefaultJoystickSettings();
            row.adjust(settings);
            StickRig rig(settings);
            rig.settings.Protocol = protocol;
            rig.stick->Axis(kPan, row.pan);
            rig.stick->Axis(kTilt, row.tilt);
            rig.stick->Axis(kTwist, row.twist);
            rig.poll.Fire();
            rig.poll.Fire();  // the same state again sends nothing more
            const Frames expected =
                row.command.address == 0 ? Frames{} : Frames{FrameIn(protocol, row.command)};
            EXPECT_EQ(rig.Frames(), expected);
            EXPECT_TRUE(rig.poll.Running());
            EXPECT_EQ(rig.poll.lastWait, kStickPollPeriod);
        }
    }
}

// A frame whenever the command changes (direction, a speed, the zoom), one stop back in the
// dead zone, nothing at rest.
TEST(StickDrive, FramesFollowChangesAndOneStopAtTheCentre) {
    StickRig rig;
    rig.poll.Fire();
    rig.MoveAndPoll(kPan, kFull);
    rig.MoveAndPoll(kPan, 17858);
    rig.MoveAndPoll(kTwist, kFull);
    rig.MoveAndPoll(kPan, -17858);
    rig.MoveAndPoll(kTwist, 0);
    rig.MoveAndPoll(kPan, kEdge);
    rig.poll.Fire();
    rig.MoveAndPoll(kPan, 0);
    EXPECT_EQ(rig.Frames(),
              (Frames{"FF 05 00 02 3F 00 46", "FF 05 00 02 10 00 17", "FF 05 00 22 10 00 37",
                      "FF 05 00 24 10 00 39", "FF 05 00 04 10 00 19", kStop5}));
    EXPECT_EQ(rig.session.motionState, 0);
}

TEST(StickDrive, UnpluggedMidMotionStopsAndTheNextStickIsTakenWhenItComes) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    rig.stick.reset();
    rig.poll.Fire();
    EXPECT_EQ(rig.Frames(), (Frames{"FF 05 00 02 3F 00 46", kStop5}));
    EXPECT_FALSE(rig.poll.Running());  // nothing open, nothing polled
    EXPECT_FALSE(rig.drive->Snapshot().present);

    rig.Plug();
    EXPECT_TRUE(rig.poll.Running());
    EXPECT_TRUE(rig.drive->Snapshot().present);
    EXPECT_EQ(rig.drive->Snapshot().name, kVirtualStickName);
    rig.MoveAndPoll(kTilt, -32768);
    EXPECT_EQ(rig.Frames(), Frames{"FF 05 00 08 00 3F 4C"});
}

TEST(StickDrive, NoStickNoPoll) {
    StickRig rig(DefaultJoystickSettings(), false);
    EXPECT_FALSE(rig.poll.Running());
    rig.drive->DevicesChanged();  // something else came
    EXPECT_FALSE(rig.poll.Running());
    EXPECT_FALSE(rig.drive->Snapshot().present);
}

// The old camera gets the stop; the stick drives the new one only after the dead zone.
TEST(StickDrive, DeviceNumberChangeMidMotion) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    rig.panel.SelectDevice(7);
    rig.poll.Fire();
    rig.MoveAndPoll(kPan, 17858);  // still deflected: nothing for camera 7
    rig.MoveAndPoll(kPan, 0);
    rig.MoveAndPoll(kPan, kFull);
    EXPECT_EQ(rig.Frames(),
              (Frames{"FF 05 00 02 3F 00 46", kStop5, "net.setup", "FF 07 00 02 3F 00 48"}));
}

TEST(StickDrive, DeviceNumberChangeAtRestSendsNothing) {
    StickRig rig;
    rig.poll.Fire();
    rig.panel.SelectDevice(7);
    rig.poll.Fire();
    rig.MoveAndPoll(kPan, kFull);
    EXPECT_EQ(rig.Frames(), (Frames{"net.setup", "FF 07 00 02 3F 00 48"}));
}

// The pad and the stick share the camera: the latest input wins, and once a pad button is let
// go the deflected stick's motion goes out again.
TEST(StickDrive, PadAndStickTogether) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    rig.dispatcher.StartMotion(Motion::TiltUp, 49);  // a pad button pressed
    rig.poll.Fire();                                 // the stick as it was: the pad holds
    rig.MoveAndPoll(kPan, 17858);                    // the stick moves: it wins
    rig.dispatcher.StartMotion(Motion::TiltUp, 49);  // the pad again
    rig.dispatcher.Stop();                           // and let go
    rig.poll.Fire();
    rig.poll.Fire();
    EXPECT_EQ(rig.Frames(),
              (Frames{"FF 05 00 02 3F 00 46", "FF 05 00 08 00 1F 2C", "FF 05 00 02 10 00 17",
                      "FF 05 00 08 00 1F 2C", kStop5, "FF 05 00 02 10 00 17"}));
}

// Back at the centre under a pad motion the stick leaves the pad's motion running.
TEST(StickDrive, TheSticksReturnDoesNotStopThePad) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    rig.dispatcher.StartMotion(Motion::TiltUp, 49);
    rig.MoveAndPoll(kPan, 0);
    EXPECT_EQ(rig.Frames(), (Frames{"FF 05 00 02 3F 00 46", "FF 05 00 08 00 1F 2C"}));
    EXPECT_EQ(rig.session.motionState, static_cast<uint8_t>(Motion::TiltUp));
}

// The default bindings: the hat moves at the slider's speed while held, buttons 1-8 go to
// presets 1-8 once per press.
TEST(StickDrive, DefaultBindings) {
    StickRig rig;
    rig.stick->Button(0, true);
    rig.poll.Fire();
    rig.poll.Fire();  // held: no second go
    rig.stick->Button(0, false);
    rig.stick->Button(7, true);
    rig.poll.Fire();
    rig.stick->Button(8, true);  // button 9 is bound to nothing
    rig.poll.Fire();
    rig.stick->Hat(kHatUp);
    rig.poll.Fire();
    rig.stick->Hat(kHatUp | 2);  // up and right: the diagonal
    rig.poll.Fire();
    rig.stick->Hat(0);
    rig.poll.Fire();
    EXPECT_EQ(rig.Frames(), (Frames{"FF 05 00 07 00 01 0D", "FF 05 00 07 00 08 14",
                                    "FF 05 00 08 00 1F 2C", "FF 05 00 0A 1F 1F 4D", kStop5}));
}

struct BindingRow {
    const char* name;
    Binding binding;
    uint8_t deviceBefore;
    Frames pressed;   // frames on the press
    Frames released;  // frames on the release
    uint8_t deviceAfter;
};

TEST(StickDrive, EveryKindOfBinding) {
    const std::vector<BindingRow> rows{
        {"go to preset", {BindingAction::GoToPreset, 12}, 5, {"FF 05 00 07 00 0C 18"}, {}, 5},
        {"set preset", {BindingAction::SetPreset, 3}, 5, {"FF 05 00 03 00 03 0B"}, {}, 5},
        {"camera 9", {BindingAction::SelectCamera, 9}, 5, {"net.setup"}, {}, 9},
        {"camera 65 is none", {BindingAction::SelectCamera, 65}, 5, {}, {}, 5},
        {"next camera", {BindingAction::NextCamera, 0}, 5, {"net.setup"}, {}, 6},
        {"next camera stops at 64", {BindingAction::NextCamera, 0}, 64, {}, {}, 64},
        {"previous camera", {BindingAction::PreviousCamera, 0}, 5, {"net.setup"}, {}, 4},
        {"previous camera stops at 1", {BindingAction::PreviousCamera, 0}, 1, {}, {}, 1},
        {"zoom tele, held", {BindingAction::ZoomTele, 0}, 5, {"FF 05 00 20 00 00 25"}, {kStop5}, 5},
        {"zoom wide, held", {BindingAction::ZoomWide, 0}, 5, {"FF 05 00 40 00 00 45"}, {kStop5}, 5},
        {"focus far, held", {BindingAction::FocusFar, 0}, 5, {"FF 05 00 80 00 00 85"}, {kStop5}, 5},
        {"focus near, held",
         {BindingAction::FocusNear, 0},
         5,
         {"FF 05 01 00 00 00 06"},
         {kStop5},
         5},
        {"move left, held", {BindingAction::MoveLeft, 0}, 5, {"FF 05 00 04 1F 00 28"}, {kStop5}, 5},
        {"aux 2 on",
         {BindingAction::AuxOn, 2},
         5,
         {"FF 05 00 09 00 02 10", "FF 05 00 07 00 5A 66"},
         {},
         5},
        {"aux 2 off",
         {BindingAction::AuxOff, 2},
         5,
         {"FF 05 00 0B 00 02 12", "FF 05 00 07 00 5B 67"},
         {},
         5},
        {"camera menu", {BindingAction::CameraMenu, 0}, 5, {"FF 05 00 07 00 5F 6B"}, {}, 5},
    };
    for (const BindingRow& row : rows) {
        SCOPED_TRACE(row.name);
        JoystickSettings settings = DefaultJoystickSettings();
        settings.buttons[10] = row.binding;
        StickRig rig(settings);
        rig.session.deviceAddress = row.deviceBefore;
        rig.dispatcher.SelectEndpointOfDevice();
        rig.poll.Fire();
        rig.Frames();
        rig.stick->Button(10, true);
        rig.poll.Fire();
        rig.poll.Fire();
        EXPECT_EQ(rig.Frames(), row.pressed);
        EXPECT_EQ(rig.session.deviceAddress, row.deviceAfter);
        rig.stick->Button(10, false);
        rig.poll.Fire();
        EXPECT_EQ(rig.Frames(), row.released);
    }
}

// A button selecting another camera under a held hat: the old camera stops, the hat drives the
// new one only once let go.
TEST(StickDrive, CameraButtonUnderAHeldHat) {
    JoystickSettings settings = DefaultJoystickSettings();
    settings.buttons[10] = {BindingAction::SelectCamera, 7};
    StickRig rig(settings);
    rig.stick->Hat(kHatUp);
    rig.poll.Fire();
    rig.stick->Button(10, true);
    rig.poll.Fire();
    rig.poll.Fire();
    rig.stick->Hat(0);
    rig.poll.Fire();
    rig.stick->Hat(kHatUp);
    rig.poll.Fire();
    EXPECT_EQ(rig.Frames(),
              (Frames{"FF 05 00 08 00 1F 2C", kStop5, "net.setup", "FF 07 00 08 00 1F 2E"}));
}

// The switch off stops a running motion and reads nothing; it is stored at once; on again,
// the stick is read anew.
TEST(StickDrive, TheSwitch) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    rig.drive->SetEnabled(false);
    EXPECT_FALSE(rig.poll.Running());
    EXPECT_FALSE(rig.drive->Settings().enabled);
    EXPECT_EQ(rig.profile.GetInt("Joystick", "Enabled", 1), 0);
    EXPECT_EQ(rig.Frames(), (Frames{"FF 05 00 02 3F 00 46", kStop5}));

    rig.drive->SetEnabled(true);
    EXPECT_EQ(rig.profile.GetInt("Joystick", "Enabled", 0), 1);
    rig.poll.Fire();
    EXPECT_EQ(rig.Frames(), Frames{"FF 05 00 02 3F 00 46"});
}

// The panel closing with the stick deflected leaves no camera moving; the switch stays on.
TEST(StickDrive, ShutdownStopsARunningMotion) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    rig.drive->Shutdown();
    EXPECT_FALSE(rig.poll.Running());
    EXPECT_TRUE(rig.drive->Settings().enabled);
    EXPECT_TRUE(rig.profile.Values().empty());
    EXPECT_EQ(rig.Frames(), (Frames{"FF 05 00 02 3F 00 46", kStop5}));
}

// New settings apply at once; a device name that is not present opens nothing.
TEST(StickDrive, ApplyTakesEffectAtOnce) {
    StickRig rig;
    rig.MoveAndPoll(kPan, kFull);
    JoystickSettings settings = rig.drive->Settings();
    settings.axes[0].inverted = true;
    rig.drive->Apply(settings);
    rig.poll.Fire();
    settings.deviceName = "Another stick";
    rig.drive->Apply(settings);
    EXPECT_FALSE(rig.poll.Running());
    EXPECT_EQ(rig.Frames(), (Frames{"FF 05 00 02 3F 00 46", "FF 05 00 04 3F 00 48", kStop5}));
    EXPECT_TRUE(rig.profile.Values().empty());  // saved only when asked
    rig.drive->Save();
    EXPECT_EQ(rig.profile.GetText("Joystick", "Device", ""), "Another stick");
}

}  // namespace
