// What the line monitor costs the operator.
// Press to wire: the press on "Left" until its datagram is stamped by the kernel, with the
// monitor open against the same press with it closed, interleaved.
// Flood: with the monitor open, an endpoint sends 20,000 datagrams a second, more than the panel
// takes in, while keystrokes go into "Номер уст-ва" (each sets the network link up again): their
// stall against a plain line edit under the same flood, the memory the process holds (resident
// set) a second into the flood and at its end, and the datagrams the system dropped as the
// monitor tells them.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "common/Fail.h"
#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "panel/Benches.h"
#include "panel/Keystrokes.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "platform/qt/QtOneShotTimer.h"
#include "protocol/PelcoFrame.h"
#include "ui/DialogBuilder.h"
#include "ui/MainWindowControls.h"
#include "ui/WindowContexts.h"
#include "ui/monitor/LineMonitorWindow.h"

namespace {
constexpr int kCameraEndpoint = 71;
constexpr int kFloodEndpoint = 81;
constexpr int kWarmUpPresses = 50;
constexpr int kWarmUpKeystrokes = 10;
constexpr int kFloodRate = 20000;
// Sent together each millisecond, so the sender's own timer wake-ups stay few.
constexpr int kFloodGroup = kFloodRate / 1000;
constexpr auto kSettle = std::chrono::seconds(1);
constexpr const char* kBench = "line monitor";

std::unique_ptr<LineMonitorWindow> OpenMonitor(LivePanel& panel) {
    auto monitor = std::make_unique<LineMonitorWindow>(
        LineMonitorContextOf(panel.state, panel.window->Replies(), QtTimerFactory()),
        panel.window.get());
    monitor->show();
    QCoreApplication::processEvents();
    return monitor;
}

// The GUI thread goes on processing events for a while, as in the program.
void RunEventsFor(std::chrono::milliseconds span) {
    QEventLoop loop;
    QTimer::singleShot(span, &loop, &QEventLoop::quit);
    loop.exec();
}

// Kibibytes the process holds in memory now (VmRSS).
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word != "VmRSS:") continue;
        long kib = 0;
        status >> kib;
        return kib;
    }
    BenchFail(kBench, "no VmRSS in /proc/self/status");
}

// Presses in blocks, the monitor open for one block and closed for the next, so each sees the
// other's state of the machine. Events run for a while before each press, as between an
// operator's presses: the open monitor drains and paints its rows meanwhile.
constexpr int kBlock = 50;
constexpr auto kBetweenPresses = std::chrono::milliseconds(2);

void PressOpenAgainstClosed(int presses) {
    const uint16_t port = FreeUdpPort();
    // The camera holds IPPort on its own address, as in "button to wire".
    LoopbackSocket camera(kCameraEndpoint, port);
    camera.StampArrivals();
    LivePanel panel(BenchProfile{kCameraEndpoint, port, false, {}});
    auto* left = Control<CPtzButton>(panel.window.get(), MainWindowControl::kLeft);
    if (!left) BenchFail(kBench, "no left button");
    const std::unique_ptr<LineMonitorWindow> monitor = OpenMonitor(panel);

    std::vector<double> open;
    std::vector<double> closed;
    const int blocks = 2 * ((kWarmUpPresses + presses + kBlock - 1) / kBlock);
    for (int block = 0; block < blocks; ++block) {
        const bool monitorOpen = block % 2 == 1;
        monitor->setVisible(monitorOpen);
        // The operator goes back to the main window to press.
        QApplication::setActiveWindow(panel.window.get());
        for (int i = 0; i < kBlock; ++i) {
            RunEventsFor(kBetweenPresses);
            const double press = PressToWire(left, camera, kBench);
            if (block < 2 && i < kWarmUpPresses) continue;
            (monitorOpen ? open : closed).push_back(press);
        }
    }
    // The monitor saw the presses: the rows came through.
    monitor->Drain();
    if (monitor->Rows().Counted() == 0) BenchFail(kBench, "the open monitor showed no row");
    PrintMedianAndP99("button to wire, monitor open vs closed", Summarise(open), Summarise(closed),
                      "us", 1.2);
}

// Sends kFloodRate datagrams a second to the panel's listening port until told to stop.
class Flood {
public:
    explicit Flood(uint16_t port) : thread_([this, port] { Run(port); }) {}
    ~Flood() { Stop(); }
    void Stop() {
        if (!thread_.joinable()) return;
        running_ = false;
        thread_.join();
    }
    long Sent() const { return sent_; }

private:
    void Run(uint16_t port) {
        LoopbackSocket sender(kFloodEndpoint);  // the panel's first endpoint: accepted
        const auto frame = MakeFrame(1, 0x00, 'e', 0x12, 0x34).Bytes();
        auto due = std::chrono::steady_clock::now();
        while (running_) {
            for (int i = 0; i < kFloodGroup; ++i) {
                // A full send buffer drops the datagram here, as a busy network would.
                if (sender.SendTo(frame.data(), frame.size(), LoopbackAddress(1), port)) ++sent_;
            }
            due += std::chrono::milliseconds(1);
            std::this_thread::sleep_until(due);
        }
    }

    std::atomic<bool> running_{true};
    std::atomic<long> sent_{0};
    std::thread thread_;
};

void KeystrokesUnderFlood(int keystrokes) {
    const uint16_t port = FreeUdpPort();
    LivePanel panel(BenchProfile{kFloodEndpoint, port, false, {}});
    TypingFields fields(panel.window.get(), kBench);
    QLineEdit* ours = fields.ours;
    QLineEdit* plain = fields.plain;
    const std::unique_ptr<LineMonitorWindow> monitor = OpenMonitor(panel);

    Flood flood(port);
    RunEventsFor(kSettle);
    const long residentEarly = ResidentKiB();
    std::vector<double> stalls;
    std::vector<double> baseline;
    for (int i = 0; i < kWarmUpKeystrokes + keystrokes; ++i) {
        const double stall = StallOf(ours, TypedKeystroke(i));
        const double plainStall = StallOf(plain, TypedKeystroke(i));
        if (ours->text() != QLatin1String(TextAfterTyped(i)) ||
            plain->text() != QLatin1String(TextAfterTyped(i)))
            BenchFail(kBench, "a field did not take the keystroke");
        if (i < kWarmUpKeystrokes) continue;
        stalls.push_back(stall);
        baseline.push_back(plainStall);
    }
    RunEventsFor(kSettle);
    const long residentLate = ResidentKiB();
    flood.Stop();
    monitor->Drain();

    const Summary o = Summarise(stalls);
    const Summary b = Summarise(baseline);
    PrintRow({"keystroke under a 20000/s flood, monitor open: UI stall, median", o.median, b.median,
              "ms", "<= 5 ms", MetIf(o.median <= 5)});
    PrintRow({"keystroke under a 20000/s flood, monitor open: UI stall, p99", o.p99, b.p99, "ms",
              "-", Verdict::Info});
    const double earlyMiB = static_cast<double>(residentEarly) / 1024.0;
    const double lateMiB = static_cast<double>(residentLate) / 1024.0;
    PrintRow({"flood: resident memory at the end vs 1 s in", lateMiB, earlyMiB, "MiB", "<= +2 MiB",
              MetIf(lateMiB - earlyMiB <= 2.0)});
    PrintRow({"flood: datagrams the system dropped, as the monitor shows, of those sent",
              static_cast<double>(monitor->Rows().SystemDropped()),
              static_cast<double>(flood.Sent()), "", "-", Verdict::Info});
    PrintRow({"flood: monitor rows counted, of them dropped beyond the bound",
              static_cast<double>(monitor->Rows().Counted()),
              static_cast<double>(monitor->Rows().Dropped()), "", "-", Verdict::Info});
}
}  // namespace

void BenchLineMonitor(int presses, int keystrokes) {
    PressOpenAgainstClosed(presses);
    KeystrokesUnderFlood(keystrokes);
}
