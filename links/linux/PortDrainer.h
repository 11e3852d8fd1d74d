#pragma once
// tcdrain with a time limit, for one opening of a port.
//
// tcdrain is the only call that waits until the UART's FIFO and shift register are empty too
// (TIOCOUTQ sees only the driver's buffer), but it takes no time limit. So it runs on a helper
// thread while the writer waits with one. The helper is started at the first drain and serves
// every later one until the drainer goes; only a helper that even discarding the output could
// not release is left to finish on its own, and the next drain starts a fresh one.
#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "links/SysResult.h"

class PortDrainer {
public:
    // The blocking drain: tcdrain unless a test gives its own.
    using DrainCall = std::function<int(int fd)>;

    // fd stays the caller's; the helper drains a duplicate, so closing or reusing fd never
    // affects a helper left behind.
    explicit PortDrainer(int fd, DrainCall drain = {});
    // Ends the helper, which is idle then (every drain waits for it or leaves it behind).
    ~PortDrainer();
    PortDrainer(const PortDrainer&) = delete;
    PortDrainer& operator=(const PortDrainer&) = delete;

    // Waits until the output written to fd has left the transmitter. After `bound` the pending
    // output is discarded and ETIMEDOUT returned.
    SysResult Drain(std::chrono::milliseconds bound);
    // Helper threads started so far.
    int HelpersStarted() const { return helpersStarted_; }

private:
    struct Helper;  // shared with the helper's thread
    SysResult StartHelper();
    void LeaveHelperBehind();

    const int fd_;
    const DrainCall drain_;
    std::shared_ptr<Helper> helper_;
    std::thread thread_;
    int helpersStarted_ = 0;
};
