#pragma once
// A wait on a wake-up alone, for fakes that have no device of their own to wait on.
#include <chrono>

#include "links/WakeUp.h"

// Woken once wake is signalled; Idle after bound (a negative bound never runs out).
WaitEnd WaitForWakeUp(const WakeUp& wake, std::chrono::milliseconds bound);
