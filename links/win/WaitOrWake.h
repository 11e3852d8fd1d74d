#pragma once
// The one wait both readers make on Windows: on their port's or socket's event and their
// wake-up together.
#include <windows.h>

#include <chrono>

#include "links/SysResult.h"
#include "links/WakeUp.h"

// Blocks until object is signalled (Input) or wake is (Woken, which wins when both are), at
// most bound (a negative bound never runs out: Idle otherwise).
SysResult WaitOrWake(HANDLE object, const WakeUp& wake, std::chrono::milliseconds bound,
                     WaitEnd& end);
