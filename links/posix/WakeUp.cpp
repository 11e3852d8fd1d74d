#include "links/WakeUp.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>

#include "links/posix/SysCalls.h"
#include "links/posix/UniqueFd.h"
#include "links/posix/WaitOrWake.h"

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

SysResult WaitOrWake(int fd, const WakeUp& wake, std::chrono::milliseconds bound, WaitEnd& end) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {Fd(wake.Handle()), POLLIN, 0}};
    const int timeout = bound.count() < 0 ? -1 : static_cast<int>(bound.count());
    const int result = ::poll(fds, 2, timeout);
    if (result < 0 && errno != EINTR) return LastError("poll");
    if (result <= 0) {
        end = WaitEnd::Idle;
    } else if (fds[1].revents != 0) {
        end = WaitEnd::Woken;
    } else if (fds[0].revents & POLLIN) {
        end = WaitEnd::Input;
    } else {
        end = WaitEnd::Hangup;  // POLLHUP, POLLERR or POLLNVAL without input
    }
    return {};
}
