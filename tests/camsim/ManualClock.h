#pragma once
// A clock the test moves by hand, so a motion runs for exactly the time the test says.
#include <chrono>

#include "SimClock.h"

class ManualClock final : public SimClock {
public:
    TimePoint Now() const override { return now_; }
    void Advance(std::chrono::duration<double> by) {
        now_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(by);
    }

private:
    TimePoint now_{std::chrono::hours(1)};
};
