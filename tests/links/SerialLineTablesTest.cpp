// The pure parts of the serial link: which device a COM number opens, the line speed of a rate,
// and the frame's timing.
#include <gtest/gtest.h>

#include "links/SerialDevicePath.h"
#include "links/SerialTiming.h"
#include "links/posix/PosixSerialOs.h"
#include "support/MemoryProfile.h"

using std::chrono::milliseconds;

TEST(SerialDevicePathTest, ConfiguredDeviceWinsElseTheTraditionalName) {
    struct Case {
        int32_t comPort;
        const char* configured;
        const char* path;
    } cases[] = {
        {1, "", "/dev/ttyS0"},
        {3, "", "/dev/ttyS2"},
        {12, "", "/dev/ttyS11"},
        {5, "/dev/ttyUSB0", "/dev/ttyUSB0"},
        {2, "/dev/serial/by-id/usb-rs485-if00-port0", "/dev/serial/by-id/usb-rs485-if00-port0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SerialDevicePath(c.comPort, c.configured), c.path) << "COM" << c.comPort;
    }
}

TEST(SerialDevicePathTest, ProfileValueOfTheSameNumberOnly) {
    MemoryProfile profile;
    profile.WriteText("Ports", "COM5", "/dev/ttyUSB0");
    profile.WriteText("Ports", "COM6", "");
    EXPECT_EQ(SerialDeviceFor(5, profile), "/dev/ttyUSB0");
    EXPECT_EQ(SerialDeviceFor(6, profile), "/dev/ttyS5");  // empty counts as absent
    EXPECT_EQ(SerialDeviceFor(15, profile), "/dev/ttyS14");
}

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

TEST(SerialSpeedTest, KnownRatesOnlyHaveASpeed) {
    EXPECT_EQ(SpeedOf(2400), B2400);
    EXPECT_EQ(SpeedOf(4800), B4800);
    EXPECT_EQ(SpeedOf(9600), B9600);
    EXPECT_EQ(SpeedOf(57600), B57600);
    EXPECT_EQ(SpeedOf(115200), B115200);
    for (int32_t rate : {0, -9600, 9601, 12345}) EXPECT_EQ(SpeedOf(rate), std::nullopt) << rate;
}
