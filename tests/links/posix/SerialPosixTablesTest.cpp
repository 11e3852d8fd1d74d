// The serial link's tables on POSIX: which device a COM number opens, and the line speed of a
// rate.
#include <gtest/gtest.h>

#include "links/SerialDevicePath.h"
#include "links/linux/SerialSpeed.h"
#include "support/MemoryProfile.h"

// Without a configured device the path is /dev/ttyS followed by the COM number less one, as COM
// numbers start at 1 and ttyS at 0: COM12 gives /dev/ttyS11. A configured path is returned as it
// stands, whatever the number.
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
    // The profile has no COM15 entry, so 15 falls back to 15 - 1 = 14; the entry for COM5 must not
    // answer for it.
    EXPECT_EQ(SerialDeviceFor(15, profile), "/dev/ttyS14");
}

TEST(SerialSpeedTest, KnownRatesOnlyHaveASpeed) {
    EXPECT_EQ(SpeedOf(2400), B2400);
    EXPECT_EQ(SpeedOf(4800), B4800);
    EXPECT_EQ(SpeedOf(9600), B9600);
    EXPECT_EQ(SpeedOf(57600), B57600);
    EXPECT_EQ(SpeedOf(115200), B115200);
    // 9601 lies right next to a known rate and still has no speed: nothing is rounded to the
    // nearest one.
    for (int32_t rate : {0, -9600, 9601, 12345}) EXPECT_EQ(SpeedOf(rate), std::nullopt) << rate;
}
