// The VISCA serial link on a pty.
#include <gtest/gtest.h>

#include "PtyDevice.h"
#include "ViscaLinkEvents.h"
#include "links/SerialOs.h"
#include "links/ViscaLink.h"
#include "support/HexText.h"

namespace {

TEST(ViscaSerialLink, WritesAndReadsTheLine) {
    PtyDevice line;
    ASSERT_TRUE(line.Ready());
    const auto os = MakeSystemSerialOs();
    const auto link = MakeViscaSerialLink(*os, line.Path(), 9600);
    RecordedViscaEvents events;
    ASSERT_TRUE(link->Start(events).Ok());
    ASSERT_EQ(events.WaitUps(1), 1);
    ASSERT_TRUE(link->Send(HexBytes("88 30 01 FF")));
    EXPECT_EQ(line.Receive(4), HexBytes("88 30 01 FF"));
    line.Send(HexBytes("88 30 02 FF"));
    EXPECT_EQ(events.WaitReceived("88 30 02 FF"), "88 30 02 FF");
    link->Stop();
}

TEST(ViscaSerialLink, ARateTheSystemHasNoSpeedForIsRefused) {
    PtyDevice line;
    ASSERT_TRUE(line.Ready());
    const auto os = MakeSystemSerialOs();
    RecordedViscaEvents events;
    EXPECT_FALSE(MakeViscaSerialLink(*os, line.Path(), 12345)->Start(events).Ok());
    EXPECT_EQ(MakeViscaSerialLink(*os, "/dev/dravent-no-such-port", 9600)->Start(events).error,
              ENOENT);
}

}  // namespace
