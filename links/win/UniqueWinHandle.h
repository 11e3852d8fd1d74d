#pragma once
// An owned Windows handle (a file, an event). A failed CreateFile gives INVALID_HANDLE_VALUE,
// which is never stored: the callers keep only handles that were made.
#include <windows.h>

#include "links/UniqueHandle.h"

struct WinHandleTraits {
    using Handle = HANDLE;
    static constexpr HANDLE kNone = nullptr;
    // The handle is gone whatever CloseHandle reports, so there is nothing to retry.
    static void Close(HANDLE handle) { static_cast<void>(CloseHandle(handle)); }
};

using UniqueWinHandle = UniqueHandle<WinHandleTraits>;
