// Serial relay: with both links chosen, each frame that arrives on the serial port goes out
// as one datagram to the current endpoint. The baseline is socat relaying a pty to the same
// kind of UDP address.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "common/Pty.h"
#include "common/Report.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/RelayDriver.h"
#include "platform/qt/QtOneShotTimer.h"
#include "ui/WindowContexts.h"
#include "ui/monitor/LineMonitorWindow.h"

// Each run binds a camera socket, puts a relay between a pty and that socket, and has DriveRelay
// write frames at one end and count them at the other. The panel runs inside this process, with
// the load driven beside its GUI thread; socat is a child process that is started and ended within
// its run. The runs follow one another, and the rows are printed once all have finished.
extern char** environ;

namespace {
constexpr int kPanelEndpoint = 21;
constexpr int kSocatEndpoint = 29;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "serial relay: %s\n", what);
    std::exit(2);
}

// monitorOpen: the line monitor is open and shows every relayed frame meanwhile.
RelayFigures PanelRelay(const RelayLoad& load, bool monitorOpen) {
    const uint16_t port = FreeUdpPort();
    LoopbackSocket camera(kPanelEndpoint, port);
    camera.StampArrivals();
    Pty line = OpenRawPty();
    RelayFigures figures;
    {
        // This scope ends the monitor and the panel before ClosePty takes their line away; figures
        // is declared outside it to outlive them.
        LivePanel panel(BenchProfile{kPanelEndpoint, port, true, line.path});
        // Without a reader on the pty, the load would measure nothing but loss.
        if (panel.state.serial.ActiveReaders() != 1) Fail("the panel did not open the pty");
        // Built in both runs, so they differ only in whether it is visible. Declared after the
        // panel, it is destroyed before the window that is its parent.
        LineMonitorWindow monitor(
            LineMonitorContextOf(panel.state, panel.window->Replies(), QtTimerFactory()),
            panel.window.get());
        monitor.setVisible(monitorOpen);
        RunBesideGui([&] { figures = DriveRelay(line.master, camera, load); });
        // Rows still waiting must be taken in before they are counted.
        monitor.Drain();
        const uint64_t relayedRows = monitor.Rows().Counted();
        // A lower bound: the latency frames can only add rows to those of the throughput part.
        if (monitorOpen && relayedRows < static_cast<uint64_t>(load.throughputFrames))
            Fail("the open monitor did not see every relayed frame");
    }
    ClosePty(line);
    return figures;
}

// socat holds the pty's master and relays what is written to the slave (its link). It sends
// whatever one read returns as one datagram; with a block size it reads at most that much.
RelayFigures SocatRelay(const RelayLoad& load, const char* blockSize = nullptr) {
    const uint16_t port = FreeUdpPort();
    LoopbackSocket camera(kSocatEndpoint, port);
    camera.StampArrivals();
    QTemporaryDir dir;
    const std::string link = dir.filePath(QStringLiteral("tty")).toStdString();
    const std::string from = "PTY,link=" + link + ",rawer,echo=0";
    const std::string to =
        "UDP-SENDTO:127.0.0." + std::to_string(kSocatEndpoint) + ":" + std::to_string(port);
    // The vector holds bare pointers, so from and to must outlive the spawn; the closing nullptr
    // ends the list. With "7" it reads: socat -b 7, then the two addresses.
    std::vector<const char*> argv{"socat"};
    if (blockSize) argv.insert(argv.end(), {"-b", blockSize});
    argv.insert(argv.end(), {from.c_str(), to.c_str(), nullptr});
    pid_t socat = 0;
    // posix_spawnp returns the error number itself, so anything but 0 is a failure.
    if (posix_spawnp(&socat, "socat", nullptr, nullptr, const_cast<char**>(argv.data()), environ) !=
        0)
        Fail("cannot start socat");
    struct stat seen {};
    // socat creates the link some time after the spawn; this waits up to 500 x 10 ms = 5 s, and if
    // it never appears the open below fails.
    for (int i = 0; i < 500 && stat(link.c_str(), &seen) != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int fd = open(link.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) Fail("cannot open socat's pty");
    MakeRaw(fd);
    const RelayFigures figures = DriveRelay(fd, camera, load);
    close(fd);
    // The wait after the signal reaps the child, so socat is gone before the next run starts.
    kill(socat, SIGTERM);
    int status = 0;
    waitpid(socat, &status, 0);
    return figures;
}
}  // namespace

void BenchSerialRelay(int latencyFrames, int throughputFrames) {
    // The window keeps its default of 32 frames, 32 x 7 = 224 bytes in flight.
    const RelayLoad load{latencyFrames, throughputFrames};
    const RelayFigures baseline = SocatRelay(load);
    // Seven bytes is one frame, so each read yields one frame at most.
    const RelayFigures framed = SocatRelay(load, "7");
    const RelayFigures ours = PanelRelay(load, false);
    const RelayFigures watched = PanelRelay(load, true);
    PrintRow({"serial relay, throughput", ours.framesPerSecond, baseline.framesPerSecond,
              "frames/s", ">= 1x", MetIf(ours.framesPerSecond >= baseline.framesPerSecond)});
    PrintRow({"serial relay, throughput vs socat -b 7 (a datagram per frame)", ours.framesPerSecond,
              framed.framesPerSecond, "frames/s", "-", Verdict::Info});
    PrintRow({"serial relay, median latency", ours.latencyUs.median, baseline.latencyUs.median,
              "us", "<= 2x", MetIf(ours.latencyUs.median <= 2 * baseline.latencyUs.median)});
    PrintRow({"serial relay, p99 latency", ours.latencyUs.p99, baseline.latencyUs.p99, "us", "-",
              Verdict::Info});
    PrintRow({"serial relay, frames lost", static_cast<double>(ours.lostFrames),
              static_cast<double>(baseline.lostFrames), "", "0", MetIf(ours.lostFrames == 0)});
    // From here the second figure is the panel's own run with the monitor closed, not socat's.
    PrintRow({"serial relay, monitor open vs closed, throughput", watched.framesPerSecond,
              ours.framesPerSecond, "frames/s", "-", Verdict::Info});
    PrintRow({"serial relay, monitor open, frames lost", static_cast<double>(watched.lostFrames),
              static_cast<double>(ours.lostFrames), "", "0", MetIf(watched.lostFrames == 0)});
}
