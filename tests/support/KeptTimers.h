#pragma once
// A TimerFactory whose timers the test keeps, in the order they were made, to fire by hand.
#include <memory>
#include <vector>

#include "platform/TimerFactory.h"
#include "ui/support/ManualTimer.h"

class KeptTimers {
public:
    TimerFactory Factory() {
        return [this] {
            auto timer = std::make_unique<ManualTimer>();
            made.push_back(timer.get());
            return timer;
        };
    }
    std::vector<ManualTimer*> made;  // owned by whoever asked for them
};
