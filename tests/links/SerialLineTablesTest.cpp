// The pure parts of the serial link that every system shares: the frame's timing.
#include <gtest/gtest.h>

#include "links/SerialTiming.h"

using std::chrono::milliseconds;

TEST(SerialTimingTest, PacingIsShortOnlyAt9600) {
    struct Case {
        int32_t baudRate;
        milliseconds pacing;
    } cases[] = {{9600, milliseconds(10)},  {2400, milliseconds(30)},  {4800, milliseconds(30)},
                 {57600, milliseconds(30)}, {19200, milliseconds(30)}, {115200, milliseconds(30)}};
    for (const Case& c : cases) EXPECT_EQ(PacingDelay(c.baudRate), c.pacing) << c.baudRate;
}

TEST(SerialTimingTest, DrainBoundIsTheFrameOnTheWireAndOneSecond) {
    // 7 bytes of 10 bits: 29.2 ms at 2400, 7.3 ms at 9600, rounded up.
    EXPECT_EQ(DrainBound(2400), milliseconds(1030));
    EXPECT_EQ(DrainBound(9600), milliseconds(1008));
    EXPECT_EQ(DrainBound(115200), milliseconds(1001));
}
