/*
 * A release is parked in released_ while the timer runs; the next press, the next release or the
 * timer settles it, by dropping the callback or running it.
 */
#include "ui/KeyReleaseHoldback.h"

#include "platform/WindowSystem.h"
#include "platform/qt/QtOneShotTimer.h"

KeyReleaseHoldback::KeyReleaseHoldback(KeyRepeat repeat, std::unique_ptr<OneShotTimer> timer)
    : repeat_(repeat), timer_(std::move(timer)) {}

KeyReleaseHoldback::KeyReleaseHoldback(const WindowSystem& windows)
    : KeyReleaseHoldback(windows.HeldKeyRepeat(), std::make_unique<QtOneShotTimer>()) {}

bool KeyReleaseHoldback::PressRepeats(int key) {
    if (!released_) return false;
    if (key == heldKey_) {
        Drop();
        return true;
    }
    LetGo();
    return false;
}

void KeyReleaseHoldback::Release(int key, std::function<void()> released) {
    // One still waiting must run before its slot is overwritten, or its key's stop would be lost.
    LetGo();
    if (repeat_ == KeyRepeat::Presses) {
        released();
        return;
    }
    heldKey_ = key;
    released_ = std::move(released);
    timer_->Start(kHoldback, [this] { LetGo(); });
}

void KeyReleaseHoldback::Drop() {
    timer_->Stop();
    released_ = nullptr;
}

void KeyReleaseHoldback::LetGo() {
    if (!released_) return;
    timer_->Stop();
    // Taken out first: the release may lead to another release held back.
    const std::function<void()> released = std::move(released_);
    // A moved-from std::function has an unspecified state, and released_ doubles as the flag for a
    // waiting release.
    released_ = nullptr;
    released();
}
