// The drain with a time limit: it hands back what tcdrain said, serves every frame of an
// opening from one helper thread, and leaves behind only a helper that the kernel still holds.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "PtyDevice.h"
#include "links/linux/PortDrainer.h"

namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

// A drain that blocks until let go, as tcdrain does on a port that never empties.
struct StuckDrain {
    std::mutex mutex;
    std::condition_variable changed;
    bool stuck = true;

    int Drain() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !stuck; });
        return 0;
    }
    void LetGo() {
        std::lock_guard lock(mutex);
        stuck = false;
        changed.notify_all();
    }
};

TEST(PortDrainerTest, DrainedTerminalSucceedsAndNonTerminalFails) {
    PtyDevice device;
    ASSERT_TRUE(device.Ready());
    const int terminal = open(device.Path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    {
        PortDrainer drainer(terminal);
        for (int frame = 0; frame < 3; ++frame) {
            ASSERT_EQ(write(terminal, "x", 1), 1);
            EXPECT_EQ(drainer.Drain(seconds(5)), SysResult{}) << frame;
        }
        EXPECT_EQ(drainer.HelpersStarted(), 1);  // one helper for every frame of the opening
    }
    EXPECT_EQ(close(terminal), 0);

    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    {
        PortDrainer drainer(ends[1]);
        EXPECT_EQ(drainer.Drain(seconds(5)), SysResult::Failed("tcdrain", ENOTTY));
    }
    close(ends[0]);
    close(ends[1]);
}

// The output of a pipe cannot be discarded, so the stuck helper cannot be released: it is left
// to finish on its own, and the next drain gets a fresh one.
TEST(PortDrainerTest, StuckDrainTimesOutAndTheNextDrainStartsAFreshHelper) {
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    auto stuck = std::make_shared<StuckDrain>();
    {
        PortDrainer drainer(ends[1], [stuck](int) { return stuck->Drain(); });
        EXPECT_EQ(drainer.Drain(milliseconds(1)), SysResult::Failed("tcdrain", ETIMEDOUT));
        stuck->LetGo();  // the helper left behind ends by itself
        EXPECT_EQ(drainer.Drain(seconds(5)), SysResult{});
        EXPECT_EQ(drainer.HelpersStarted(), 2);
    }
    close(ends[0]);
    close(ends[1]);
}

}  // namespace
