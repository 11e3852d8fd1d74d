#include "links/posix/BoundedDrain.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// Shared by the caller and the thread that blocks in tcdrain.
struct DrainState {
    std::mutex mutex;
    std::condition_variable doneChanged;
    bool done = false;
    int error = 0;

    bool WaitDone(std::chrono::milliseconds bound) {
        std::unique_lock lock(mutex);
        return doneChanged.wait_for(lock, bound, [this] { return done; });
    }
    int Error() {
        std::lock_guard lock(mutex);
        return error;
    }
};

// How long a drain released by discarding the output may still take to return.
constexpr std::chrono::milliseconds kReleaseBound{500};

void DrainCopy(const std::shared_ptr<DrainState>& state, int copy) {
    int result;
    do {
        result = tcdrain(copy);
    } while (result < 0 && errno == EINTR);
    const int error = result < 0 ? errno : 0;
    close(copy);  // a duplicate of a descriptor that stays open: nothing to recover
    {
        std::lock_guard lock(state->mutex);
        state->done = true;
        state->error = error;
    }
    state->doneChanged.notify_all();
}

}  // namespace

// tcdrain has no time limit, so it runs on a helper thread while the caller waits with one.
// The helper drains its own duplicate of the descriptor, so closing or reusing fd never affects
// it. On timeout the output is discarded, which ends the drain in the driver; a helper that the
// kernel still holds after that is left to finish on its own.
int BoundedDrain(int fd, std::chrono::milliseconds bound) {
    const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return errno;
    auto state = std::make_shared<DrainState>();
    std::thread helper;
    try {
        helper = std::thread(DrainCopy, state, copy);
    } catch (const std::system_error& failure) {
        close(copy);
        return failure.code().value();
    }
    if (state->WaitDone(bound)) {
        helper.join();
        return state->Error();
    }
    const int discarded = tcflush(fd, TCOFLUSH) < 0 ? errno : 0;
    if (discarded == 0 && state->WaitDone(kReleaseBound)) {
        helper.join();
    } else {
        helper.detach();
    }
    return ETIMEDOUT;
}
