#pragma once
// A serial line at 2400 bit/s with its timing on a clock of its own: a frame takes its bytes'
// time on the wire, then the line's 30 ms pacing. And the sweep the stick makes on it.
#include <chrono>
#include <cstdint>
#include <vector>

#include "protocol/Channels.h"

class TimedLine final : public SerialChannel {
public:
    using Micros = std::chrono::microseconds;
    // 10 bits a byte.
    static constexpr Micros kByteTime{10'000'000 / 2400};
    static constexpr Micros kPacing{30'000};

    struct Sent {
        Micros at;  // when its first byte went out
        WireFrame frame;
    };
    bool Restart() override { return true; }
    void Release() override {}
    void WriteFrame(const WireFrame& frame) override {
        sent.push_back({now, frame});
        now += FrameTime(frame.size) + kPacing;
    }
    static Micros FrameTime(size_t bytes) { return kByteTime * static_cast<int64_t>(bytes); }

    Micros now{0};
    std::vector<Sent> sent;
};

// The stick over the sweep: from full left to a fifth of the travel and back once a second
// (faster than the line can follow), always out of the dead zone; centred once it is over.
inline int16_t SweepPosition(std::chrono::microseconds at, std::chrono::microseconds sweep) {
    if (at >= sweep) return 0;
    constexpr int64_t kPeriod = 1'000'000;
    const int64_t phase = at.count() % kPeriod;
    const int64_t rising = phase < kPeriod / 2 ? phase : kPeriod - phase;  // 0..kPeriod/2
    return static_cast<int16_t>(-32767 + (26214 * rising) / (kPeriod / 2));
}
