#pragma once
// Keeps a window's live view fresh while the operator can see it: refresh runs every period
// while the window is shown, one wait at a time, each wait started after the refresh has run;
// hidden or minimised, no timer runs, so a closed window costs nothing and wakes nobody.
#include <QObject>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/OneShotTimer.h"

class QWidget;

class RefreshWhileShown final : public QObject {
public:
    RefreshWhileShown(QWidget* window, std::unique_ptr<OneShotTimer> timer,
                      std::chrono::milliseconds every, std::function<void()> refresh);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Schedule();

    std::unique_ptr<OneShotTimer> timer_;
    std::chrono::milliseconds every_;
    std::function<void()> refresh_;
};
