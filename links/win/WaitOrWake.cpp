#include "links/win/WaitOrWake.h"

#include <algorithm>
#include <cstdint>

#include "links/win/WinError.h"

SysResult WaitOrWake(HANDLE object, const WakeUp& wake, std::chrono::milliseconds bound,
                     WaitEnd& end) {
    // The lower index wins when both are signalled.
    // The wake-up's event, kept as an integer by the portable header.
    const HANDLE wakeEvent =
        reinterpret_cast<HANDLE>(wake.Handle());  // NOLINT(performance-no-int-to-ptr)
    const HANDLE objects[2] = {wakeEvent, object};
    const DWORD timeout = bound.count() < 0
                              ? INFINITE
                              : static_cast<DWORD>(std::min<int64_t>(bound.count(), INFINITE - 1));
    switch (WaitForMultipleObjects(2, objects, FALSE, timeout)) {
        case WAIT_OBJECT_0: end = WaitEnd::Woken; return {};
        case WAIT_OBJECT_0 + 1: end = WaitEnd::Input; return {};
        case WAIT_TIMEOUT: end = WaitEnd::Idle; return {};
        default: return LastWinError("WaitForMultipleObjects");
    }
}
