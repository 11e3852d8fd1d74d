#include "WakeUpWait.h"

#include <gtest/gtest.h>

#include "links/linux/WaitOrWake.h"

// poll passes over a negative descriptor, so only the wake-up is watched.
WaitEnd WaitForWakeUp(const WakeUp& wake, std::chrono::milliseconds bound) {
    WaitEnd end = WaitEnd::Idle;
    EXPECT_TRUE(WaitOrWake(-1, wake, bound, end).Ok());
    return end;
}
