#pragma once
// Ends a reader's wait from another thread. Both links' readers wait on their port or socket
// and on one of these at once, without a time limit, so an idle link wakes nobody. Once
// signalled it stays signalled: a signal given before the wait begins is not lost, and many
// signals are one.
#include <cstdint>

#include "links/SysResult.h"

class WakeUp {
public:
    // Made at once; Made() tells whether the system gave one.
    WakeUp();
    ~WakeUp();
    WakeUp(const WakeUp&) = delete;
    WakeUp& operator=(const WakeUp&) = delete;

    const SysResult& Made() const { return made_; }
    // Any thread, any number of times.
    void Signal();
    // What the platform's wait watches: an eventfd on Linux, an event on Windows.
    intptr_t Handle() const { return handle_; }

private:
    intptr_t handle_ = -1;
    SysResult made_;
};

// How a wait for input that a wake-up can end came to its end.
enum class WaitEnd {
    Input,   // input is pending (also when the device has gone: pending bytes are read first)
    Woken,   // the wake-up was signalled
    Hangup,  // the device or socket has gone or failed, no input pending
    Idle,    // none of that within the bound, or a signal handler interrupted the wait
};
