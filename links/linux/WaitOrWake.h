#pragma once
// The one wait both readers make: on their descriptor and their wake-up together.
#include <chrono>

#include "links/SysResult.h"
#include "links/WakeUp.h"

// Blocks until fd has input or has gone away, or wake is signalled, at most bound (a negative
// bound never runs out). A signal that interrupts the wait ends it as Idle.
SysResult WaitOrWake(int fd, const WakeUp& wake, std::chrono::milliseconds bound, WaitEnd& end);
