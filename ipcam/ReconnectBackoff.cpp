/*
 * Schedules retries for a failing camera from two inputs, its health and whether it is watched.
 * Health is recorded even while unwatched, so watching a camera that already failed starts a wait
 * at once.
 */
#include "ipcam/ReconnectBackoff.h"

#include <algorithm>

ReconnectBackoff::ReconnectBackoff(std::unique_ptr<OneShotTimer> timer,
                                   std::function<void()> reconnect)
    : timer_(std::move(timer)), reconnect_(std::move(reconnect)) {}

void ReconnectBackoff::SetWatched(bool watched) {
    if (watched == watched_) return;
    watched_ = watched;
    if (!watched_) {
        timer_->Stop();
        waiting_ = false;
        return;
    }
    // Watched again: the count starts over, the operator is looking now.
    nextWait_ = kFirstWait;
    if (health_ == Health::Failing) Schedule();
}

void ReconnectBackoff::Changed(Health health) {
    health_ = health;
    switch (health) {
        case Health::Trying: return;
        case Health::Connected:
        case Health::Stuck:
            timer_->Stop();
            waiting_ = false;
            nextWait_ = kFirstWait;
            return;
        case Health::Failing:
            // A failure reported during a wait neither restarts the timer nor doubles the next
            // wait.
            if (watched_ && !waiting_) Schedule();
            return;
    }
}

void ReconnectBackoff::Schedule() {
    waiting_ = true;
    const std::chrono::milliseconds wait = nextWait_;
    nextWait_ = std::min(nextWait_ * 2, kLongestWait);
    timer_->Start(wait, [this] {
        // Cleared before the call, so a failure reported from inside reconnect_ can schedule the
        // next wait.
        waiting_ = false;
        reconnect_();
    });
}
