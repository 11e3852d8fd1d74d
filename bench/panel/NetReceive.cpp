// Network receive: datagrams from one configured endpoint through the receive chain and the
// hand-over to the GUI thread into the main window's handler. The baseline is a bare receive
// loop on a socket of its own, fed the same way.
#include <poll.h>
#include <sys/socket.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "common/Report.h"
#include "common/Udp.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "protocol/PelcoFrame.h"

namespace {
constexpr int kPanelEndpoint = 31;
constexpr int kBareEndpoint = 39;
// Datagrams in flight at most, well within a socket's default buffer; the sender tops up
// once half have been handled, so it does not wake for every datagram.
constexpr long kWindow = 100;
constexpr long kTopUpAt = kWindow / 2;
// The paced sender sends this many at a time, each group on time, so its own timer wake-ups
// stay few.
constexpr int kPacedGroup = 10;
constexpr auto kStall = std::chrono::seconds(2);

// A reply that stores n in the first slot: the last one handled tells how far it got.
std::array<uint8_t, 7> Numbered(long n) {
    return MakeFrame(1, 0x00, 'e', static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)).Bytes();
}

// Whoever handles the datagrams counts them here.
struct Receiver {
    std::atomic<long>& handled;
    uint32_t address;
    uint16_t port;
};

void Send(LoopbackSocket& sender, const Receiver& to, long n) {
    const auto frame = Numbered(n);
    while (!sender.SendTo(frame.data(), frame.size(), to.address, to.port)) {
        std::this_thread::yield();  // the sender's own buffer is full for a moment
    }
}

// Waits until every datagram has been handled or nothing moves for a while; the handled count.
long Settle(const Receiver& to, long total) {
    long last = to.handled.load();
    auto lastMove = std::chrono::steady_clock::now();
    while (last < total && std::chrono::steady_clock::now() - lastMove < kStall) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const long now = to.handled.load();
        if (now != last) lastMove = std::chrono::steady_clock::now();
        last = now;
    }
    return last;
}

// As fast as the receiver takes them, never more than kWindow ahead: datagrams per second.
double Throughput(LoopbackSocket& sender, const Receiver& to, long total) {
    const long first = to.handled.load();
    const auto start = std::chrono::steady_clock::now();
    for (long n = 0; n < total; ++n) {
        long seen = to.handled.load();
        if (n - (seen - first) >= kWindow) {
            for (; n - (seen - first) > kTopUpAt; seen = to.handled.load()) to.handled.wait(seen);
        }
        Send(sender, to, n);
    }
    const long handled = Settle(to, first + total) - first;
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return static_cast<double>(handled) / seconds;
}

// Open loop at rate per second on an absolute schedule: the datagrams not handled.
long Paced(LoopbackSocket& sender, const Receiver& to, int rate, int seconds) {
    const long first = to.handled.load();
    const long total = static_cast<long>(rate) * seconds;
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const long periodNs = 1000000000L / rate;
    for (long n = 0; n < total; ++n) {
        if (n % kPacedGroup == 0) {
            const long offset = n * periodNs;
            const timespec due{start.tv_sec + (start.tv_nsec + offset) / 1000000000L,
                               (start.tv_nsec + offset) % 1000000000L};
            while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) != 0) {
            }
        }
        Send(sender, to, n);
    }
    return total - (Settle(to, first + total) - first);
}

struct NetFigures {
    double perSecond = 0;
    long pacedLost = 0;
};

NetFigures Drive(const Receiver& to, long total, int rate, int seconds) {
    LoopbackSocket sender(kPanelEndpoint);  // an accepted endpoint of the panel
    NetFigures figures;
    figures.perSecond = Throughput(sender, to, total);
    figures.pacedLost = Paced(sender, to, rate, seconds);
    return figures;
}

NetFigures PanelFigures(long total, int rate, int seconds) {
    const uint16_t port = FreeUdpPort();
    LivePanel panel(BenchProfile{kPanelEndpoint, port, false, {}});
    NetFigures figures;
    const Receiver to{panel.window->netHandled, LoopbackAddress(1), port};
    RunBesideGui([&] { figures = Drive(to, total, rate, seconds); });
    return figures;
}

NetFigures BareFigures(long total, int rate, int seconds) {
    LoopbackSocket socket(kBareEndpoint);
    std::atomic<long> handled{0};
    std::atomic<bool> done{false};
    std::thread loop([&] {
        uint8_t bytes[256];
        while (!done) {
            pollfd readable{socket.Fd(), POLLIN, 0};
            if (poll(&readable, 1, 100) != 1) continue;
            if (recv(socket.Fd(), bytes, sizeof bytes, 0) < 0) continue;
            ++handled;
            handled.notify_all();
        }
    });
    const NetFigures figures = Drive(
        Receiver{handled, LoopbackAddress(kBareEndpoint), socket.Port()}, total, rate, seconds);
    done = true;
    loop.join();
    return figures;
}
}  // namespace

void BenchNetReceive(int throughputDatagrams, int pacedRate, int pacedSeconds) {
    const NetFigures baseline = BareFigures(throughputDatagrams, pacedRate, pacedSeconds);
    const NetFigures ours = PanelFigures(throughputDatagrams, pacedRate, pacedSeconds);
    PrintRow({"net receive, throughput", ours.perSecond, baseline.perSecond, "datagrams/s",
              ">= 0.5x", MetIf(ours.perSecond >= 0.5 * baseline.perSecond)});
    PrintRow({"net receive, lost at " + std::to_string(pacedRate) + "/s paced",
              static_cast<double>(ours.pacedLost), static_cast<double>(baseline.pacedLost), "", "0",
              MetIf(ours.pacedLost == 0)});
}
