#include "platform/qt/QtOneShotTimer.h"

QtOneShotTimer::QtOneShotTimer() {
    timer_.setSingleShot(true);
    // Precise: the wait is a few tens of milliseconds, and a coarse timer may stretch it by 5%.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        // The callback may start the timer anew, which replaces expired_.
        const std::function<void()> expired = std::move(expired_);
        expired_ = nullptr;
        if (expired) expired();
    });
}

void QtOneShotTimer::Start(std::chrono::milliseconds wait, std::function<void()> expired) {
    expired_ = std::move(expired);
    timer_.start(wait);
}

void QtOneShotTimer::Stop() {
    timer_.stop();
    expired_ = nullptr;
}

TimerFactory QtTimerFactory() {
    return [] { return std::make_unique<QtOneShotTimer>(); };
}
