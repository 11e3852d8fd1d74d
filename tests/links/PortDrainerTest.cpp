// The drain with a time limit hands back what tcdrain said.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "PtyDevice.h"
#include "links/posix/BoundedDrain.h"

TEST(BoundedDrainTest, DrainedTerminalSucceedsAndNonTerminalFails) {
    PtyDevice device;
    ASSERT_TRUE(device.Ready());
    // O_NOCTTY keeps the terminal from becoming the test process's controlling terminal.
    const int terminal = open(device.Path().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(write(terminal, "x", 1), 1);
    EXPECT_EQ(BoundedDrain(terminal, std::chrono::seconds(5)), 0);
    EXPECT_EQ(close(terminal), 0);

    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    // A pipe is no terminal, so tcdrain refuses it with ENOTTY; the error comes back as the return
    // value, where 0 means drained.
    EXPECT_EQ(BoundedDrain(ends[1], std::chrono::seconds(5)), ENOTTY);
    close(ends[0]);
    close(ends[1]);
}
