#include "links/WakeUp.h"

#include <windows.h>

#include "links/win/WinError.h"

namespace {
// The portable header keeps the event as an integer; a HANDLE is opaque, so the cast costs
// nothing the check is about.
HANDLE EventOf(intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);  // NOLINT(performance-no-int-to-ptr)
}
}  // namespace

// A manual-reset event: signalled from its first signal on, since nobody ever resets it.
WakeUp::WakeUp() {
    const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (event == nullptr) {
        made_ = LastWinError("CreateEventW");
        return;
    }
    handle_ = reinterpret_cast<intptr_t>(event);
}

WakeUp::~WakeUp() {
    if (handle_ != -1) static_cast<void>(CloseHandle(EventOf(handle_)));
}

// SetEvent fails only on a handle that is no event, which this one always is: nothing is left
// to report.
void WakeUp::Signal() {
    if (handle_ != -1) static_cast<void>(SetEvent(EventOf(handle_)));
}
