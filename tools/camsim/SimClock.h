#pragma once
// The time the simulated cameras move by, injectable so tests drive a motion without waiting.
#include <chrono>

class SimClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~SimClock() = default;
    virtual TimePoint Now() const = 0;
};

class SteadySimClock final : public SimClock {
public:
    TimePoint Now() const override { return std::chrono::steady_clock::now(); }
};

// The one steady clock the simulator and the defaults share.
const SimClock& SteadyClock();
