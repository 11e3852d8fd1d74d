// /dev/input watched with inotify from the Qt event loop. Where /dev/input does not exist yet
// (no input device since boot), /dev is watched until it comes.
#include <sys/inotify.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include "joystick/arrivals/DeviceArrivals.h"
#include "platform/Log.h"

namespace {

constexpr const char* kInputFolder = "/dev/input";
constexpr const char* kDevFolder = "/dev";
// IN_ATTRIB is included because a node's permissions may be set after it is created, and only then
// can it be opened.
constexpr uint32_t kNodeEvents = IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_MOVED_FROM;

class InotifyArrivals final : public DeviceArrivals {
public:
    InotifyArrivals(std::function<void()> changed, Log& log)
        : changed_(std::move(changed)), log_(log) {
        // Non-blocking, so that the read loop ends with EAGAIN once the queue is empty instead of
        // holding up the UI thread.
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        // Without a descriptor there is no notifier: the object still exists but announces
        // nothing.
        if (fd_ < 0) {
            Warn("inotify_init1");
            return;
        }
        if (!WatchInputFolder()) {
            devWatch_ = inotify_add_watch(fd_, kDevFolder, IN_CREATE | IN_MOVED_TO);
            if (devWatch_ < 0) Warn("inotify_add_watch /dev");
        }
        notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
        QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { ReadEvents(); });
    }
    ~InotifyArrivals() override {
        // The notifier goes before the descriptor it watches is closed.
        notifier_.reset();
        if (fd_ >= 0 && close(fd_) != 0) Warn("close inotify");
    }

private:
    bool WatchInputFolder() {
        inputWatch_ = inotify_add_watch(fd_, kInputFolder, kNodeEvents);
        return inputWatch_ >= 0;
    }

    void ReadEvents() {
        alignas(inotify_event) std::array<char, 4096> buffer;
        bool changed = false;
        // Reads until the queue is empty and gathers the result in changed, so a burst of events
        // makes one announcement.
        for (;;) {
            const ssize_t length = read(fd_, buffer.data(), buffer.size());
            if (length < 0 && errno == EINTR) continue;
            if (length <= 0) {
                if (length < 0 && errno != EAGAIN) Warn("read inotify");
                break;
            }
            // Records vary in length: a 16-byte header with 16 bytes of name puts the next one at
            // offset 32. The header is copied out rather than read through a cast pointer.
            for (ssize_t at = 0; at < length;) {
                inotify_event event;
                std::memcpy(&event, buffer.data() + at, sizeof(event));
                // The name is padded with zero bytes, and the string ends at the first.
                const std::string name = event.len > 0 ? buffer.data() + at + sizeof(event) : "";
                if (event.wd == devWatch_ && name == "input" && inputWatch_ < 0) {
                    // The call stands left of || so that the watch is added even when changed is
                    // already true. The folder's arrival counts as a change, since devices may be
                    // in it before the watch is.
                    changed = WatchInputFolder() || changed;
                } else if (event.wd == inputWatch_) {
                    changed = true;
                }
                at += static_cast<ssize_t>(sizeof(event) + event.len);
            }
        }
        if (changed) AnnounceChange(changed_);
    }

    // Reads errno, so it must directly follow the call that failed.
    void Warn(const char* call) {
        log_.Warn(LogArea::Joystick,
                  std::string("device arrivals: ") + call + ": " + std::strerror(errno));
    }

    std::function<void()> changed_;
    Log& log_;
    int fd_ = -1;
    int inputWatch_ = -1;
    int devWatch_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace

std::unique_ptr<DeviceArrivals> WatchDeviceArrivals(std::function<void()> changed, Log& log) {
    return std::make_unique<InotifyArrivals>(std::move(changed), log);
}
