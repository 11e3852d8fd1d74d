#pragma once
// Tells a key's real release from the release of a repeat, for the inputs that a held key
// drives (the keyboard drive, a picture button held with Space).
//
// Where held keys repeat as presses, a release is real and goes on at once. Where they repeat
// as release/press pairs, a release is held back until its press would have followed, at most
// kHoldback: a press of the same key in that time makes both a repeat, and nothing goes on.
#include <chrono>
#include <functional>
#include <memory>

#include "platform/KeyRepeat.h"
#include "platform/OneShotTimer.h"

class WindowSystem;

class KeyReleaseHoldback {
public:
    static constexpr std::chrono::milliseconds kHoldback{30};

    KeyReleaseHoldback(KeyRepeat repeat, std::unique_ptr<OneShotTimer> timer);
    // Repeats as the session delivers them, waiting on a Qt timer.
    explicit KeyReleaseHoldback(const WindowSystem& windows);

    // A press of key: true when it repeats the release held back for the same key, which is
    // then dropped. A release held back for another key was real, and goes on first.
    bool PressRepeats(int key);
    // The release of key: released runs now, or once no press of the key followed in time.
    void Release(int key, std::function<void()> released);
    // Forgets a release held back without running it: the hold has ended another way.
    void Drop();

private:
    void LetGo();

    KeyRepeat repeat_;
    std::unique_ptr<OneShotTimer> timer_;
    int heldKey_ = 0;
    std::function<void()> released_;  // set while a release is held back
};
