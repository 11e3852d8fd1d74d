#pragma once
// OneShotTimer on a single-shot QTimer of the calling thread's event loop.
#include <QTimer>

#include "platform/OneShotTimer.h"
#include "platform/TimerFactory.h"

class QtOneShotTimer final : public OneShotTimer {
public:
    QtOneShotTimer();

    void Start(std::chrono::milliseconds wait, std::function<void()> expired) override;
    void Stop() override;

private:
    QTimer timer_;
    std::function<void()> expired_;
};

// The program's timers: each a QtOneShotTimer.
TimerFactory QtTimerFactory();
