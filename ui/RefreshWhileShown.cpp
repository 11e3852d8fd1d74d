/*
 * Show and hide events of the watched window start and stop a one-shot timer that is armed again
 * after each refresh.
 */
#include "ui/RefreshWhileShown.h"

#include <QEvent>
#include <QWidget>

RefreshWhileShown::RefreshWhileShown(QWidget* window, std::unique_ptr<OneShotTimer> timer,
                                     std::chrono::milliseconds every, std::function<void()> refresh)
    : QObject(window), timer_(std::move(timer)), every_(every), refresh_(std::move(refresh)) {
    window->installEventFilter(this);
    // A window already on screen sends no Show event now, so the first wait starts here.
    if (window->isVisible()) Schedule();
}

// A minimised window is hidden as well (a spontaneous hide), and shown again when restored.
bool RefreshWhileShown::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show: Schedule(); break;
        case QEvent::Hide: timer_->Stop(); break;
        default: break;
    }
    // False lets the window handle the event itself.
    return false;
}

void RefreshWhileShown::Schedule() {
    timer_->Start(every_, [this] {
        refresh_();
        Schedule();
    });
}
