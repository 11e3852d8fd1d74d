#include "links/WakeUp.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "links/linux/SysCalls.h"
#include "links/linux/UniqueFd.h"

namespace {
int Fd(intptr_t handle) { return static_cast<int>(handle); }
}  // namespace

// An eventfd: readable from its first signal on, since nobody ever reads it.
WakeUp::WakeUp() {
    const int fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (fd < 0) {
        made_ = LastError("eventfd");
        return;
    }
    handle_ = fd;
}

WakeUp::~WakeUp() {
    if (handle_ >= 0) FdTraits::Close(Fd(handle_));
}

void WakeUp::Signal() {
    if (handle_ < 0) return;
    const uint64_t one = 1;
    // The write fails only on a bad descriptor, or with EAGAIN when the counter is too full to
    // add to, which leaves it readable already: the signal cannot be lost, so nothing is left
    // to report.
    static_cast<void>(RetryOnInterrupt([&] { return ::write(Fd(handle_), &one, sizeof one); }));
}
