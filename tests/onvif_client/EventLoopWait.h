#pragma once
// Runs the event loop until a condition holds. The bound only keeps a broken test from hanging
// for ever; nothing is measured against it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <functional>

inline bool RunEventsUntil(const std::function<bool()>& done) {
    const QDeadlineTimer giveUp(30000);
    QTimer wakeUp;  // so the loop looks at the bound while nothing else happens
    wakeUp.start(20);
    while (!done()) {
        if (giveUp.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
