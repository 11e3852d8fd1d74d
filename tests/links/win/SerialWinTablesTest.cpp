// The serial link's table on Windows: which device a COM number opens.
#include <gtest/gtest.h>

#include "links/SerialDevicePath.h"
#include "support/MemoryProfile.h"

TEST(SerialDevicePathTest, ConfiguredDeviceWinsElseTheDeviceNamespaceName) {
    struct Case {
        int32_t comPort;
        const char* configured;
        const char* path;
    } cases[] = {
        {1, "", R"(\\.\COM1)"},
        {9, "", R"(\\.\COM9)"},
        {12, "", R"(\\.\COM12)"},  // only the device namespace reaches COM10 and above
        {5, R"(\\.\COM17)", R"(\\.\COM17)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SerialDevicePath(c.comPort, c.configured), c.path) << "COM" << c.comPort;
    }
}

TEST(SerialDevicePathTest, ProfileValueOfTheSameNumberOnly) {
    MemoryProfile profile;
    profile.WriteText("Ports", "COM5", R"(\\.\COM17)");
    profile.WriteText("Ports", "COM6", "");
    EXPECT_EQ(SerialDeviceFor(5, profile), R"(\\.\COM17)");
    EXPECT_EQ(SerialDeviceFor(6, profile), R"(\\.\COM6)");  // empty counts as absent
    EXPECT_EQ(SerialDeviceFor(15, profile), R"(\\.\COM15)");
}
