/*
 * Waits in one poll on a descriptor and a wake-up and sorts the outcome into a WaitEnd.
 */
#include "links/linux/WaitOrWake.h"

#include <poll.h>

#include <cerrno>

#include "links/linux/SysCalls.h"

SysResult WaitOrWake(int fd, const WakeUp& wake, std::chrono::milliseconds bound, WaitEnd& end) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {static_cast<int>(wake.Handle()), POLLIN, 0}};
    const int timeout = bound.count() < 0 ? -1 : static_cast<int>(bound.count());
    const int result = ::poll(fds, 2, timeout);
    if (result < 0 && errno != EINTR) return LastError("poll");
    if (result <= 0) {
        end = WaitEnd::Idle;
    } else if (fds[1].revents != 0) {
        // Tested before input, so the wake-up wins when both are ready; the bytes stay unread in
        // the descriptor.
        end = WaitEnd::Woken;
    } else if (fds[0].revents & POLLIN) {
        end = WaitEnd::Input;
    } else {
        end = WaitEnd::Hangup;  // POLLHUP, POLLERR or POLLNVAL without input
    }
    return {};
}
