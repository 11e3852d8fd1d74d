// The joystick drive in the real panel: SDL's virtual joystick read by the drive over the real
// dispatcher and links, against a press on "Left"; the idle cost with a joystick open and
// without; and the sweep on a slow line, on the line's own clock.
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "joystick/StickDrive.h"
#include "joystick/sdl/SdlJoysticks.h"
#include "joystick/sdl/SdlStickDevice.h"
#include "panel/BenchStick.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "platform/qt/QtOneShotTimer.h"
#include "ui/DialogBuilder.h"
#include "ui/MainWindowCameraPanel.h"
#include "ui/MainWindowControls.h"

namespace {
constexpr int kCameraEndpoint = 12;
constexpr int kWarmUp = 50;
constexpr const char* kBench = "stick to wire";
constexpr uint8_t kPanRight = 0x02;

[[noreturn]] void Fail(const char* what) { BenchFail(kBench, what); }

// Voluntary and involuntary context switches of every thread of this process.
long ContextSwitches() {
    long total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::stol(line.substr(line.find(':') + 1));
        }
    }
    return total;
}

// Runs the event loop for that long.
void RunEvents(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// After a second for what the last change left to do; less the one wake-up of the timer that
// ends the measurement.
double WakeUpsPerSecond(int seconds) {
    RunEvents(std::chrono::seconds(1));
    const long before = ContextSwitches();
    RunEvents(std::chrono::seconds(seconds));
    return static_cast<double>(ContextSwitches() - before - 1) / seconds;
}

}  // namespace

void BenchStickToWire(int moves, int idleSeconds) {
    PanelWithCamera rig(kCameraEndpoint, kBench);
    LivePanel& panel = rig.panel;
    LoopbackSocket& camera = rig.camera;
    SdlJoysticks sdl;
    if (!sdl.Started()) Fail(sdl.Error());
    MainWindowCameraPanel cameraPanel(*panel.window);

    // Idle: the whole process (the panel's links included), first with no joystick present.
    {
        SdlStickDevice device;
        QtOneShotTimer poll;
        StickDrive drive(device, panel.state.dispatcher, panel.state.session, panel.state.selected,
                         cameraPanel, poll, panel.profile, BenchStickSettings());
        const double without = WakeUpsPerSecond(idleSeconds);
        VirtualStick stick(&StickFailed);
        drive.DevicesChanged();
        const double with = WakeUpsPerSecond(idleSeconds);
        PrintRow(
            {"joystick idle, none attached: wake-ups/s", without, 0, "", "0", MetIf(without == 0)});
        PrintRow({"joystick idle, one open at rest: wake-ups/s (10 ms poll)", with, 0, "",
                  "<= 100 + 10%", MetIf(with <= 110)});
    }

    VirtualStick stick(&StickFailed);
    SdlStickDevice device;
    ManualTimer poll;
    StickDrive drive(device, panel.state.dispatcher, panel.state.session, panel.state.selected,
                     cameraPanel, poll, panel.profile, BenchStickSettings());
    std::vector<double> ours;
    std::vector<double> pad;
    for (int i = 0; i < kWarmUp + moves; ++i) {
        const int64_t moved = WallNs();
        stick.Axis(0, 32767);
        poll.Fire();
        const Arrival motion = ExpectFrame(camera, kPanRight, kBench, "no pan-right datagram");
        stick.Axis(0, 0);
        poll.Fire();
        ExpectFrame(camera, kStop, kBench, "no stop datagram");
        const double press = PressToWire(rig.left, camera, kBench);
        QCoreApplication::processEvents();
        if (i < kWarmUp) continue;
        ours.push_back(Micros(moved, motion.stampNs));
        pad.push_back(press);
    }
    const Summary o = Summarise(ours);
    const Summary p = Summarise(pad);
    PrintRow({"stick axis event to wire, median (poll period apart)", o.median, p.median, "us",
              "<= 1.5x a pad press", MetIf(o.median <= 1.5 * p.median)});
    PrintRow({"stick axis event to wire, p99", o.p99, p.p99, "us", "-", Verdict::Info});
    PrintRow({"stick: the poll period, added at most once", 10, 0, "ms", "-", Verdict::Info});
}
