// Dotted address text in both directions, with the standard parser's forms.
#include <gtest/gtest.h>

#include <cstring>

#include "model/InetText.h"

TEST(InetText, ParsesEveryStandardFormAndFormatsFourDecimalParts) {
    struct Row {
        const char* text;
        const char* dotted;
    };
    const Row rows[] = {
        {"192.168.0.93", "192.168.0.93"},
        {"10.1", "10.0.0.1"},  // the last part fills the remaining bytes
        {"1.2.65535", "1.2.255.255"},
        {"167772161", "10.0.0.1"},  // one part: the whole address
        {"0x7f.1", "127.0.0.1"},    // hexadecimal
        {"010.0.0.1", "8.0.0.1"},   // octal
        {"abc", "255.255.255.255"},
        {"", "255.255.255.255"},
        {"1.2.3.4.5", "255.255.255.255"},
        {"256.1.1.1", "255.255.255.255"},
        {"08.1.1.1", "255.255.255.255"},  // 8 is no octal digit
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(InetNtoa(InetAddr(row.text)), row.dotted);
    }
}

TEST(InetText, NetworkOrderIsWireOrder) {
    const uint32_t address = InetAddr("192.168.0.93");
    const uint8_t wire[4] = {192, 168, 0, 93};
    EXPECT_EQ(std::memcmp(&address, wire, sizeof wire), 0);
    EXPECT_EQ(HostToNet32(0xC0A8005Du), address);
    EXPECT_EQ(NetToHost32(address), 0xC0A8005Du);
}
