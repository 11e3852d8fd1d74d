/*
 * Waits on the wake-up's handle alone and turns the result into a WaitEnd; a negative bound waits
 * without limit, and a failed wait fails the test and reads as Idle.
 */
#include "WakeUpWait.h"

#include <gtest/gtest.h>
#include <windows.h>

WaitEnd WaitForWakeUp(const WakeUp& wake, std::chrono::milliseconds bound) {
    const DWORD timeout = bound.count() < 0 ? INFINITE : static_cast<DWORD>(bound.count());
    const DWORD waited = WaitForSingleObject(reinterpret_cast<HANDLE>(wake.Handle()), timeout);
    EXPECT_NE(waited, WAIT_FAILED);
    return waited == WAIT_OBJECT_0 ? WaitEnd::Woken : WaitEnd::Idle;
}
