// A slow line does not build a backlog behind the stick: each frame is built from where the
// stick is when the line can take it, so the stop after a release follows within one frame
// time, the line's pacing and one poll period.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "StickRig.h"
#include "TimedLine.h"
#include "joystick/CameraPanel.h"
#include "joystick/StickDrive.h"
#include "joystick/sdl/SdlJoysticks.h"
#include "joystick/sdl/SdlStickDevice.h"
#include "model/AppSettings.h"
#include "model/DeviceIpMap.h"
#include "model/SelectedCamera.h"
#include "protocol/Channels.h"
#include "protocol/LineTap.h"
#include "protocol/SendPath.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"
#include "support/RecordingChannels.h"
#include "support/RecordingLines.h"
#include "ui/support/ManualTimer.h"

namespace {

using Micros = std::chrono::microseconds;

class Slider final : public CameraPanel {
public:
    int SliderSpeed() const override { return 49; }
    void SelectDevice(int) override {}
};

TEST(LatestWins, ATenSecondSweepAt2400BitsLeavesNothingQueued) {
    SdlJoysticks sdl;
    ASSERT_TRUE(sdl.Started()) << sdl.Error();
    AppSettings settings;
    settings.FlagCom = 1;
    DeviceIpMap map;
    ControlSession session;
    TimedLine line;
    EventLog log;
    RecordingNet net(log, session);
    RecordingSleeper sleeper;
    LineTap tap;
    RecordingLines lines(log);
    SendPath path(settings, map, session, line, net, lines, sleeper, tap);
    Dispatcher& dispatcher = path.dispatcher;
    VirtualStick stick(&FailTest);
    SdlStickDevice device;
    Slider slider;
    ManualTimer poll;
    MemoryProfile profile;
    JoystickSettings joystick = DefaultJoystickSettings();
    joystick.curve = ResponseCurve::Linear;
    joystick.deviceName = kVirtualStickName;
    SelectedCamera selection(session);
    StickDrive drive(device, dispatcher, session, selection, slider, poll, profile, joystick);

    const Micros sweep{10'000'000};
    const Micros end = sweep + Micros{1'000'000};
    while (line.now < end) {
        stick.Axis(0, SweepPosition(line.now, sweep));
        ASSERT_TRUE(poll.Running());
        poll.Fire();  // sends at most one frame, which takes the line's time
        line.now += poll.lastWait;
    }

    // The sweep changes the speed faster than the line takes frames: it is kept busy.
    ASSERT_GT(line.sent.size(), 100u);
    // Every frame carries the stick's position at the moment the line took it.
    for (const TimedLine::Sent& sent : line.sent) {
        const StickCommand command = CommandOfStick({SweepPosition(sent.at, sweep)}, joystick, 49);
        const PelcoFrame expected = command.AtRest()
                                        ? StopFrame(1)
                                        : MotionFrameAt(command.direction, command.zoom, 1,
                                                        command.speeds.pan, command.speeds.tilt);
        EXPECT_EQ(sent.frame, WireFrame(expected)) << "at " << sent.at.count() << " us";
    }
    // The last frame is the stop, within one frame time, the pacing and one poll of the
    // release.
    const TimedLine::Sent& stop = line.sent.back();
    EXPECT_EQ(stop.frame, WireFrame(StopFrame(1)));
    EXPECT_GE(stop.at, sweep);
    EXPECT_LE(stop.at, sweep + TimedLine::FrameTime(7) + TimedLine::kPacing + kStickPollPeriod);
    // Nothing after it: the line is idle with the stick at rest.
    EXPECT_EQ(
        std::count_if(line.sent.begin(), line.sent.end(),
                      [](const TimedLine::Sent& s) { return s.frame == WireFrame(StopFrame(1)); }),
        1);
}

}  // namespace
