// A 10 s sweep of the stick on a serial line at 2400 bit/s, on the line's own clock: a frame
// takes its bytes' time, then the line's 30 ms pacing, and the drive polls 10 ms after each
// send. The stick moves faster than the line follows; what is left queued when it is let go,
// and when the stop reaches the wire.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "TimedLine.h"
#include "common/Report.h"
#include "joystick/CameraPanel.h"
#include "joystick/StickDrive.h"
#include "joystick/sdl/SdlJoysticks.h"
#include "joystick/sdl/SdlStickDevice.h"
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "model/SelectedCamera.h"
#include "panel/BenchStick.h"
#include "panel/Benches.h"
#include "platform/Profile.h"
#include "platform/Sleeper.h"
#include "protocol/Channels.h"
#include "protocol/FrameLine.h"
#include "protocol/LineTap.h"
#include "protocol/SendPath.h"

namespace {
using Micros = std::chrono::microseconds;
constexpr const char* kBench = "stick sweep";
constexpr Micros kSweep{10'000'000};

class NoNetwork final : public NetChannel {
public:
    void Setup() override {}
    void Send(const WireFrame&) override {}
};

// The camera table is empty here: no line is ever asked for.
class NoTableLines final : public FrameLines {
public:
    FrameLine& LineOf(const CameraLinkConfig&, FrameProtocol) override { std::abort(); }
    void KeepOnly(const std::vector<CameraLinkConfig>&) override {}
    void TakeReceived(uintptr_t, ReplyValues&) override {}
};

class FixedSlider final : public CameraPanel {
public:
    int SliderSpeed() const override { return 49; }
    void SelectDevice(int) override {}
};

class NoProfile final : public Profile {
public:
    std::string GetText(std::string_view, std::string_view, std::string_view d) override {
        return std::string(d);
    }
    int32_t GetInt(std::string_view, std::string_view, int32_t d) override { return d; }
    void WriteText(std::string_view, std::string_view, std::string_view) override {}
    void WriteInt(std::string_view, std::string_view, int32_t) override {}
};

}  // namespace

void BenchStickSweep() {
    SdlJoysticks sdl;
    if (!sdl.Started()) BenchFail(kBench, sdl.Error());
    AppSettings settings;
    settings.FlagCom = 1;
    DeviceIpMap map;
    ControlSession session;
    TimedLine line;
    NoNetwork net;
    RealSleeper sleeper;
    LineTap tap;
    NoTableLines lines;
    SendPath path(settings, map, session, line, net, lines, sleeper, tap);
    Dispatcher& dispatcher = path.dispatcher;
    VirtualStick stick(&StickFailed);
    SdlStickDevice device;
    FixedSlider slider;
    ManualTimer poll;
    NoProfile profile;
    SelectedCamera selection(session);
    StickDrive drive(device, dispatcher, session, selection, slider, poll, profile,
                     BenchStickSettings());

    size_t framesBeforeRelease = 0;
    Micros busyAtRelease{0};  // what was left of the frame on the wire when the stick was let go
    while (line.now < kSweep + Micros{1'000'000}) {
        if (line.now >= kSweep && framesBeforeRelease == 0) {
            framesBeforeRelease = line.sent.size();
            const Micros busyUntil =
                line.sent.back().at + TimedLine::FrameTime(7) + TimedLine::kPacing;
            busyAtRelease = std::max(busyUntil - kSweep, Micros{0});
        }
        stick.Axis(0, SweepPosition(line.now, kSweep));
        poll.Fire();
        line.now += poll.lastWait;
    }
    const auto ms = [](Micros span) {
        return std::chrono::duration<double, std::milli>(span).count();
    };
    const TimedLine::Sent& stop = line.sent.back();
    const bool stopped = stop.frame == WireFrame(StopFrame(1));
    const size_t after = line.sent.size() - framesBeforeRelease;
    const double bound = ms(TimedLine::FrameTime(7) + TimedLine::kPacing) + 10;
    const double stopAfter = ms(stop.at - kSweep);
    PrintRow({"stick sweep 10 s at 2400 bit/s: frames sent while sweeping",
              static_cast<double>(framesBeforeRelease), 0, "", "-", Verdict::Info});
    PrintRow({"stick sweep: frames queued behind the stop at the release",
              static_cast<double>(after - 1), 0, "", "0", MetIf(after == 1 && stopped)});
    PrintRow({"stick sweep: the stop after the release (line's clock)", stopAfter, bound, "ms",
              "<= frame + 30 + 10 ms", MetIf(stopped && stopAfter <= bound)});
    PrintRow({"stick sweep: the frame on the wire at the release, left of it", ms(busyAtRelease), 0,
              "ms", "-", Verdict::Info});
}
