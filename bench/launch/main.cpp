// Whole-process figures of the real program under X: start-up until its window is mapped,
// peak memory, and what it does while idle, with the joystick drive switched on and off (no
// stick attached: with the drive on the program looks for one, and loads SDL only if there
// is one). The baseline is a minimal Qt 6 dialog program measured the same way, its runs
// between ours, so a noisy machine weighs on both alike. Run under a private X server
// (xvfb-run).
//
//   dravent_bench_launch <dravent> <baseline dialog> [runs] [idle seconds]
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/BenchProfile.h"
#include "common/Pty.h"
#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "joystick/JoystickStore.h"
#include "launch/TaskSample.h"
#include "launch/XWatch.h"
#include "platform/qt/QtProfile.h"

extern char** environ;

namespace {
using namespace std::chrono_literals;
constexpr auto kFadeInEnds = 1s;  // the fade-in takes about 0.2 s
constexpr int kFirstEndpoint = 41;

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "launch: %s\n", what.c_str());
    std::exit(2);
}

// How the program is started: the serial line on or off, the joystick drive on or off.
struct Setup {
    bool serial = false;
    bool joystick = true;
};

// A private home for one run: the program reads and writes its profile there.
struct Home {
    QTemporaryDir dir;
    Pty line;  // the serial device, when the profile uses one

    explicit Home(Setup setup) {
        const bool serial = setup.serial;
        if (!dir.isValid()) Fail("no temporary directory");
        const QString config = dir.filePath(QStringLiteral("config"));
        QDir().mkpath(config + QStringLiteral("/Kelmora"));
        setenv("HOME", dir.path().toLocal8Bit().constData(), 1);
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(
            runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
        setenv("XDG_CONFIG_HOME", config.toLocal8Bit().constData(), 1);
        if (serial) line = OpenRawPty();
        QtProfile profile(config + QStringLiteral("/Kelmora/dravent.conf"));
        WriteBenchProfile(profile, BenchProfile{kFirstEndpoint, FreeUdpPort(), serial, line.path});
        SaveJoystickEnabled(profile, setup.joystick);
    }
    ~Home() { ClosePty(line); }
};

struct Run {
    double startupMs = 0;
    double maxRssMb = 0;
    TaskSample idle;  // what the threads used while idle; empty when not measured
};

// The child inherits this process's environment as it stands at the call. The caller owns the pid
// and must Reap it, or it stays a zombie.
pid_t Start(const std::string& program) {
    const char* argv[] = {program.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, const_cast<char**>(argv), environ) !=
        0)
        Fail("cannot start " + program);
    return pid;
}

// Waits for the exit; kills the process if it does not go within a few seconds.
rusage Reap(pid_t pid) {
    rusage usage{};
    int status = 0;
    // 500 polls 10 ms apart, so about 5 s of grace.
    for (int i = 0; i < 500; ++i) {
        // With WNOHANG, wait4 returns 0 while the child still runs, and the pid once it has been
        // reaped with its usage filled in.
        if (wait4(pid, &status, WNOHANG, &usage) == pid) return usage;
        std::this_thread::sleep_for(10ms);
    }
    kill(pid, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait may block.
    wait4(pid, &status, 0, &usage);
    std::fprintf(stderr, "launch: pid %d did not close; killed\n", pid);
    return usage;
}

Run Launch(XWatch& x, const std::string& program, Setup setup, std::chrono::seconds idle) {
    Home home(setup);
    Run run;
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = Start(program);
    const auto mapped = x.WaitForWindowOf(pid, 30s);
    if (!mapped) {
        kill(pid, SIGKILL);
        Reap(pid);
        Fail(program + ": no window within 30 s");
    }
    run.startupMs = std::chrono::duration<double, std::milli>(mapped->at - started).count();
    if (idle.count() > 0) {
        std::this_thread::sleep_for(kFadeInEnds);
        const TaskSample before = SampleTasks(pid);
        std::this_thread::sleep_for(idle);
        run.idle = Difference(before, SampleTasks(pid));
    }
    x.AskToClose(mapped->window);
    run.maxRssMb = static_cast<double>(Reap(pid).ru_maxrss) / 1024.0;
    return run;
}

// The runs of the baseline and of ours with the joystick on and off, taken in turn.
struct Runs {
    std::vector<Run> baseline, joystickOn, joystickOff;
};

Runs LaunchInTurn(XWatch& x, const std::string& dravent, const std::string& dialog, int runs) {
    Runs all;
    for (int i = 0; i < runs; ++i) {
        all.baseline.push_back(Launch(x, dialog, {}, 0s));
        all.joystickOn.push_back(Launch(x, dravent, {false, true}, 0s));
        all.joystickOff.push_back(Launch(x, dravent, {false, false}, 0s));
    }
    return all;
}

// field picks the figure, such as &Run::startupMs; the 0.5 quantile of its values over the runs is
// the median.
double Median(const std::vector<Run>& runs, double Run::*field) {
    std::vector<double> values;
    for (const Run& run : runs) values.push_back(run.*field);
    return Quantile(values, 0.5);
}

void NoteThreads(const char* label, const TaskSample& idle) {
    for (const auto& [tid, use] : idle) {
        // Threads that neither woke nor used CPU are left out, so a wholly idle program prints no
        // notes.
        if (use.switches == 0 && use.cpuNs == 0) continue;
        std::printf("note: %s: thread %d (%s): %ld wake-ups, %.3f ms CPU\n", label, tid,
                    use.name.c_str(), use.switches, static_cast<double>(use.cpuNs) / 1e6);
    }
}

void IdleRows(const char* label, const Run& ours, const Run& baseline, std::chrono::seconds idle) {
    const TaskUse o = Total(ours.idle);
    const TaskUse b = Total(baseline.idle);
    const std::string span = std::to_string(idle.count()) + " s";
    PrintRow({std::string("idle ") + span + ", " + label + ": wake-ups",
              static_cast<double>(o.switches), static_cast<double>(b.switches), "", "0",
              MetIf(o.switches == 0)});
    PrintRow({std::string("idle ") + span + ", " + label + ": CPU time",
              static_cast<double>(o.cpuNs) / 1e6, static_cast<double>(b.cpuNs) / 1e6, "ms", "0",
              MetIf(o.cpuNs == 0)});
    NoteThreads(label, ours.idle);
}

// Start-up and peak memory of ours (one setup's runs) against the baseline's, as medians.
void LaunchRows(const char* label, const std::vector<Run>& ours, const std::vector<Run>& baseline) {
    const double startup = Median(ours, &Run::startupMs);
    const double startupBase = Median(baseline, &Run::startupMs);
    const double rss = Median(ours, &Run::maxRssMb);
    const double rssBase = Median(baseline, &Run::maxRssMb);
    PrintRow({std::string("start-up to window mapped, ") + label, startup, startupBase, "ms",
              "<= 1.2x", MetIf(startup <= 1.2 * startupBase)});
    PrintRow({std::string("peak memory (max RSS), ") + label, rss, rssBase, "MB", "<= 1.15x",
              MetIf(rss <= 1.15 * rssBase)});
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        Fail("usage: dravent_bench_launch <dravent> <baseline dialog> [runs] [idle seconds]");
    const std::string dravent = argv[1];
    const std::string dialog = argv[2];
    const int runs = argc > 3 ? std::atoi(argv[3]) : 7;
    const std::chrono::seconds idle(argc > 4 ? std::atoi(argv[4]) : 10);
    XWatch x;

    // Loads the libraries into the page cache for all of them.
    Launch(x, dialog, {}, 0s);
    Launch(x, dravent, {}, 0s);
    const Runs all = LaunchInTurn(x, dravent, dialog, runs);
    LaunchRows("joystick on", all.joystickOn, all.baseline);
    LaunchRows("joystick off", all.joystickOff, all.baseline);

    const Run baseIdle = Launch(x, dialog, {}, idle);
    IdleRows("LAN only, joystick on", Launch(x, dravent, {false, true}, idle), baseIdle, idle);
    IdleRows("LAN only, joystick off", Launch(x, dravent, {false, false}, idle), baseIdle, idle);
    IdleRows("serial on, joystick on", Launch(x, dravent, {true, true}, idle), baseIdle, idle);
    NoteThreads("baseline", baseIdle.idle);
    return 0;
}
