// Micro-benchmarks of the core's hot paths, each beside the least any implementation must do,
// printed as rows of the benchmark table.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <string>

#include "common/Report.h"
#include "model/AppSettings.h"
#include "model/DeviceIpMap.h"
#include "protocol/Commands.h"
#include "protocol/ReceiveBuffer.h"
#include "protocol/visca/ViscaSession.h"

namespace {

// Frame building: the operator's motion frame against seven bytes and a sum filled by hand.
void MotionFrameBuild(benchmark::State& state) {
    int speed = 1;
    for (auto _ : state) {
        auto bytes = MotionFrame(Motion::PanLeft, 1, speed).Bytes();
        benchmark::DoNotOptimize(bytes);
        speed = speed % 100 + 1;
    }
}
BENCHMARK(MotionFrameBuild);

void HandFrameBuild(benchmark::State& state) {
    int speed = 1;
    for (auto _ : state) {
        std::array<uint8_t, 7> bytes{0xFF, 1, 0, 0x04, static_cast<uint8_t>(1 + speed * 63 / 100),
                                     0,    0};
        bytes[6] = static_cast<uint8_t>(bytes[1] + bytes[2] + bytes[3] + bytes[4] + bytes[5]);
        benchmark::DoNotOptimize(bytes);
        speed = speed % 100 + 1;
    }
}
BENCHMARK(HandFrameBuild);

// The serial receive buffer: one read of 36 frames (with two stray bytes ahead) appended,
// resynchronised and taken out frame by frame.
constexpr size_t kFrames = 36;
std::array<uint8_t, 2 + kFrames * 7> Burst() {
    std::array<uint8_t, 2 + kFrames * 7> bytes{0x01, 0x02};
    for (size_t f = 0; f < kFrames; ++f) {
        const auto frame = MakeFrame(1, 0, 0x04, static_cast<uint8_t>(f), 0).Bytes();
        std::memcpy(bytes.data() + 2 + f * 7, frame.data(), 7);
    }
    return bytes;
}

void ReceiveBufferBurst(benchmark::State& state) {
    const auto burst = Burst();
    ReceiveBuffer buffer;
    for (auto _ : state) {
        buffer.Append(burst.data(), burst.size());
        buffer.Resync();
        while (buffer.Count() >= 7) benchmark::DoNotOptimize(buffer.TakeFrame());
    }
}
BENCHMARK(ReceiveBufferBurst);

// The least: copy the burst in, skip to the sync byte once, read the frames in place.
void PlainCopyBurst(benchmark::State& state) {
    const auto burst = Burst();
    std::array<uint8_t, 256> store{};
    for (auto _ : state) {
        std::memcpy(store.data(), burst.data(), burst.size());
        benchmark::ClobberMemory();
        const auto* sync =
            static_cast<const uint8_t*>(std::memchr(store.data(), 0xFF, burst.size()));
        for (size_t f = 0; f < kFrames; ++f)
            benchmark::DoNotOptimize(PelcoFrame::FromBytes(sync + f * 7));
    }
}
BENCHMARK(PlainCopyBurst);

// Group strings: the whole address map rebuilt from eight groups.
AppSettings GroupSettings() {
    AppSettings settings;
    const char* groups[kEndpointCount] = {"1-8",         "9,11,13-20", "21-24,30", "31-40",
                                          "41,43,45,47", "50-55",      "56-60,62", "63,64"};
    for (int n = 0; n < kEndpointCount; ++n) {
        settings.StringNum[static_cast<size_t>(n)] = groups[n];
        settings.IPAddress[static_cast<size_t>(n)] = 0x0100007Fu + static_cast<uint32_t>(n << 24);
    }
    return settings;
}

void DeviceMapBuild(benchmark::State& state) {
    const AppSettings settings = GroupSettings();
    DeviceIpMap map;
    for (auto _ : state) {
        BuildDeviceIpMap(map, settings);
        benchmark::DoNotOptimize(map);
    }
}
BENCHMARK(DeviceMapBuild);

// The least: numbers and ranges read with from_chars, entries assigned.
void FromCharsMapBuild(benchmark::State& state) {
    const AppSettings settings = GroupSettings();
    std::array<uint32_t, 65> entries{};
    for (auto _ : state) {
        entries.fill(settings.IPAddress[0]);
        for (int n = 0; n < kEndpointCount; ++n) {
            const std::string& text = settings.StringNum[static_cast<size_t>(n)];
            const char* next = text.data();
            const char* end = text.data() + text.size();
            while (next < end) {
                int first = 0;
                next = std::from_chars(next, end, first).ptr;
                int last = first;
                if (next < end && *next == '-') next = std::from_chars(next + 1, end, last).ptr;
                for (int a = first; a <= last; ++a)
                    entries[static_cast<size_t>(a)] = settings.IPAddress[static_cast<size_t>(n)];
                if (next < end) ++next;
            }
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(FromCharsMapBuild);

// VISCA: a press through the session to the datagram handed to its transport (the header
// counted), and a release while the camera withholds its completions, beside the Pelco
// frame of the same press.
class KeptDatagram final : public visca::Transport {
public:
    bool Send(std::span<const uint8_t> bytes) override {
        benchmark::DoNotOptimize(bytes.data());
        return true;
    }
};

class IdleTimer final : public OneShotTimer {
public:
    void Start(std::chrono::milliseconds, std::function<void()>) override {}
    void Stop() override {}
};

struct ViscaBench {
    KeptDatagram transport;
    IdleTimer stopTimer;
    IdleTimer answerTimer;
    visca::SessionEvents events;
    visca::Session session{{}, transport, stopTimer, answerTimer, events};
};

void ViscaPressToPacket(benchmark::State& state) {
    ViscaBench bench;
    uint8_t speed = 1;
    for (auto _ : state) {
        bench.session.Drive(visca::PanDirection::Left, visca::TiltDirection::Stop, speed, 1);
        speed = static_cast<uint8_t>(speed % 0x18 + 1);
    }
}
BENCHMARK(ViscaPressToPacket);

void ViscaReleaseToStop(benchmark::State& state) {
    ViscaBench bench;
    for (auto _ : state) {
        bench.session.Drive(visca::PanDirection::Left, visca::TiltDirection::Stop, 5, 1);
        bench.session.StopAll();  // nothing has been answered
    }
}
BENCHMARK(ViscaReleaseToStop);

void PelcoPressAndRelease(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MotionFrame(Motion::PanLeft, 1, 50).Bytes());
        benchmark::DoNotOptimize(StopFrame(1).Bytes());
    }
}
BENCHMARK(PelcoPressAndRelease);

// Keeps each benchmark's time per iteration in nanoseconds, prints nothing.
class Collector : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) nanoseconds[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> nanoseconds;
};

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const struct {
        const char* measure;
        const char* ours;
        const char* baseline;
    } pairs[] = {
        {"micro: motion frame built", "MotionFrameBuild", "HandFrameBuild"},
        {"micro: receive buffer, 36 frames in and out", "ReceiveBufferBurst", "PlainCopyBurst"},
        {"micro: address map from 8 group strings", "DeviceMapBuild", "FromCharsMapBuild"},
        {"micro: VISCA press to packet (beside the Pelco frame)", "ViscaPressToPacket",
         "MotionFrameBuild"},
        {"micro: VISCA press and release, no answers (beside Pelco)", "ViscaReleaseToStop",
         "PelcoPressAndRelease"},
    };
    for (const auto& pair : pairs) {
        PrintRow({pair.measure, collector.nanoseconds[pair.ours],
                  collector.nanoseconds[pair.baseline], "ns", "-", Verdict::Info});
    }
    benchmark::Shutdown();
    return 0;
}
