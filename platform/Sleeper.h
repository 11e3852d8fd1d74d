#pragma once
// The waits the system makes on purpose (200 ms, 400 ms, pacing), injectable so tests never
// sleep through them.
#include <chrono>
#include <thread>

class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void Sleep(std::chrono::milliseconds duration) = 0;
};

class RealSleeper final : public Sleeper {
public:
    void Sleep(std::chrono::milliseconds duration) override {
        std::this_thread::sleep_for(duration);
    }
};
