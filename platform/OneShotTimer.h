#pragma once
// A wait the panel makes without blocking its thread: the callback runs once on the same
// thread when the time is up, unless stopped first. Injectable so tests fire it by hand.
#include <chrono>
#include <functional>

class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;
    // Starts the wait anew; a wait still running is forgotten.
    virtual void Start(std::chrono::milliseconds wait, std::function<void()> expired) = 0;
    virtual void Stop() = 0;
};
