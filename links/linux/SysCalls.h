#pragma once
// The POSIX side of SysResult: a failed call's errno, and the one retry on EINTR.
#include <cerrno>

#include "links/SysResult.h"

// The call that just failed, with errno as it left it.
inline SysResult LastError(const char* call) { return SysResult::Failed(call, errno); }

// Nothing for a call that returned 0 or more, else its errno.
inline SysResult Checked(long result, const char* call) {
    return result < 0 ? LastError(call) : SysResult{};
}

// Runs the call again for as long as a signal interrupts it; returns its last result.
template <class Call>
auto RetryOnInterrupt(Call call) {
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR) return result;
    }
}
