/*
 * Feeds numbered 7-byte frames into a relay through a file descriptor and measures what reaches
 * the camera's socket. Latency comes first, with one frame in flight at a time, then throughput
 * with a bounded window of frames in flight. Both measurements add their losses to one shared
 * count.
 */
#include "panel/RelayDriver.h"

#include <poll.h>

#include <chrono>
#include <vector>

#include "common/Pty.h"
#include "protocol/PelcoFrame.h"

namespace {
constexpr int kWarmUp = 50;
constexpr int kStallMs = 1000;  // no arrival for this long: the rest is lost

// The number goes high byte first into the last two arguments: 300 becomes 0x01, 0x2C. It wraps
// after 65535.
std::array<uint8_t, 7> Numbered(int n) {
    return MakeFrame(1, 0x00, 0x04, static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)).Bytes();
}

Summary MeasureLatency(int writeFd, LoopbackSocket& camera, int frames, long& lost) {
    std::vector<double> latencies;
    for (int i = 0; i < kWarmUp + frames; ++i) {
        const auto frame = Numbered(i);
        const int64_t written = WallNs();
        WriteAll(writeFd, frame.data(), frame.size());
        const auto arrival = camera.Receive(kStallMs);
        // A loss counts even during the warm-up, but it adds no latency sample.
        if (!arrival) {
            ++lost;
            continue;
        }
        if (i >= kWarmUp)
            latencies.push_back(static_cast<double>(arrival->stampNs - written) / 1000.0);
    }
    return Summarise(latencies);
}

// Progress is kept in bytes because a relay may merge frames: 70 bytes in two datagrams are still
// ten frames.
double MeasureThroughput(int writeFd, LoopbackSocket& camera, const RelayLoad& load, long& lost) {
    const long wanted = 7L * load.throughputFrames;
    long written = 0;
    long arrived = 0;
    std::vector<uint8_t> burst;
    const auto start = std::chrono::steady_clock::now();
    while (arrived < wanted) {
        // With 448 bytes written and 301 arrived, 21 frames are in flight, so a window of 32
        // admits 11 more.
        const long inFlight = (written - arrived) / 7;
        if (written < wanted && inFlight < load.window) {
            const long frames = std::min<long>(load.window - inFlight, (wanted - written) / 7);
            burst.clear();
            for (long f = 0; f < frames; ++f) {
                const auto frame = Numbered(static_cast<int>(written / 7 + f));
                burst.insert(burst.end(), frame.begin(), frame.end());
            }
            WriteAll(writeFd, burst.data(), burst.size());
            written += static_cast<long>(burst.size());
        }
        pollfd readable{camera.Fd(), POLLIN, 0};
        // A stall ends the run, and its second of waiting stays in the measured time, lowering the
        // rate.
        if (poll(&readable, 1, kStallMs) != 1) break;
        long datagrams = 0;
        const long bytes = camera.DrainPending(datagrams);
        if (bytes < 0) break;
        arrived += bytes;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lost += (wanted - arrived) / 7;
    return static_cast<double>(arrived / 7) / seconds;
}
}  // namespace

RelayFigures DriveRelay(int writeFd, LoopbackSocket& camera, const RelayLoad& load) {
    RelayFigures figures;
    figures.latencyUs = MeasureLatency(writeFd, camera, load.latencyFrames, figures.lostFrames);
    figures.framesPerSecond = MeasureThroughput(writeFd, camera, load, figures.lostFrames);
    return figures;
}
