#include "links/linux/PortDrainer.h"

#include <fcntl.h>
#include <termios.h>

#include <condition_variable>
#include <mutex>
#include <system_error>

#include "links/linux/SysCalls.h"
#include "links/linux/UniqueFd.h"

namespace {
// How long a drain released by discarding the output may still take to return.
constexpr std::chrono::milliseconds kReleaseBound{500};
}  // namespace

struct PortDrainer::Helper {
    explicit Helper(UniqueFd fd) : copy(std::move(fd)) {}

    const UniqueFd copy;
    std::mutex mutex;
    std::condition_variable changed;
    bool requested = false;  // a drain is asked for and not done yet
    bool quit = false;
    SysResult result;

    // The helper thread: one drain per request until told to quit.
    static void Run(const std::shared_ptr<Helper>& self, const DrainCall& drain) {
        std::unique_lock lock(self->mutex);
        for (;;) {
            self->changed.wait(lock, [&] { return self->requested || self->quit; });
            if (self->quit) return;
            lock.unlock();
            const int drained = RetryOnInterrupt([&] { return drain(self->copy.Get()); });
            const SysResult result = Checked(drained, "tcdrain");
            lock.lock();
            self->result = result;
            self->requested = false;
            self->changed.notify_all();
        }
    }

    bool WaitDone(std::unique_lock<std::mutex>& lock, std::chrono::milliseconds bound) {
        return changed.wait_for(lock, bound, [this] { return !requested; });
    }
};

PortDrainer::PortDrainer(int fd, DrainCall drain)
    : fd_(fd),
      drain_(drain ? std::move(drain) : DrainCall([](int copy) { return tcdrain(copy); })) {}

PortDrainer::~PortDrainer() {
    if (!helper_) return;
    {
        std::lock_guard lock(helper_->mutex);
        helper_->quit = true;
    }
    helper_->changed.notify_all();
    thread_.join();
}

SysResult PortDrainer::Drain(std::chrono::milliseconds bound) {
    if (!helper_) {
        if (const SysResult started = StartHelper(); !started.Ok()) return started;
    }
    std::unique_lock lock(helper_->mutex);
    helper_->requested = true;
    helper_->changed.notify_all();
    if (helper_->WaitDone(lock, bound)) return helper_->result;
    lock.unlock();
    // Discarding the output ends the drain in the driver.
    const SysResult discarded = Checked(tcflush(fd_, TCOFLUSH), "tcflush");
    lock.lock();
    const bool released = discarded.Ok() && helper_->WaitDone(lock, kReleaseBound);
    lock.unlock();
    if (!released) LeaveHelperBehind();
    return SysResult::Failed("tcdrain", ETIMEDOUT);
}

SysResult PortDrainer::StartHelper() {
    UniqueFd copy(fcntl(fd_, F_DUPFD_CLOEXEC, 0));
    if (!copy.Valid()) return LastError("fcntl");
    auto helper = std::make_shared<Helper>(std::move(copy));
    try {
        thread_ = std::thread(Helper::Run, helper, drain_);
    } catch (const std::system_error& failure) {
        return SysResult::Failed("std::thread", failure.code().value());
    }
    helper_ = std::move(helper);
    ++helpersStarted_;
    return {};
}

// The kernel still holds the helper in its drain: it quits once that returns, and closes its
// duplicate then.
void PortDrainer::LeaveHelperBehind() {
    {
        std::lock_guard lock(helper_->mutex);
        helper_->quit = true;
    }
    helper_->changed.notify_all();
    thread_.detach();
    helper_.reset();
}
