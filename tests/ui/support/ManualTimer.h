#pragma once
// A OneShotTimer that the test fires by hand; it remembers the last wait asked for.
#include <chrono>
#include <functional>
#include <memory>

#include "platform/OneShotTimer.h"

class ManualTimer final : public OneShotTimer {
public:
    void Start(std::chrono::milliseconds wait, std::function<void()> expired) override {
        lastWait = wait;
        expired_ = std::move(expired);
    }
    void Stop() override { expired_ = nullptr; }

    bool Running() const { return static_cast<bool>(expired_); }
    // The wait is over: runs the callback if the timer still runs.
    void Fire() {
        const std::function<void()> expired = std::move(expired_);
        expired_ = nullptr;
        if (expired) expired();
    }

    std::chrono::milliseconds lastWait{0};

private:
    std::function<void()> expired_;
};

// Owned by the code under test; the test keeps the same ManualTimer to fire it.
class SharedTimer final : public OneShotTimer {
public:
    explicit SharedTimer(std::shared_ptr<ManualTimer> timer) : timer_(std::move(timer)) {}
    void Start(std::chrono::milliseconds wait, std::function<void()> expired) override {
        timer_->Start(wait, std::move(expired));
    }
    void Stop() override { timer_->Stop(); }

private:
    std::shared_ptr<ManualTimer> timer_;
};
