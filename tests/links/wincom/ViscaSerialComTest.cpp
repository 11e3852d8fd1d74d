// The VISCA serial link on a COM port of Windows, run under Wine: COM5, joined to COM6 by a pty
// pair. A command out whole, the camera's reply in through the reader, and a port that is not
// there refused with the system's reason.
#include <gtest/gtest.h>

#include "FarEnd.h"
#include "ViscaLinkEvents.h"
#include "links/SerialDevicePath.h"
#include "links/SerialOs.h"
#include "links/ViscaLink.h"

namespace {

TEST(ViscaSerialCom, ACommandGoesOutAndTheReplyComesBack) {
    FarEnd farEnd;
    ASSERT_TRUE(farEnd.Ready());
    const auto os = MakeSystemSerialOs();
    const auto link = MakeViscaSerialLink(*os, SerialDevicePath(5, ""), 9600);
    RecordedViscaEvents events;
    ASSERT_TRUE(link->Start(events).Ok());
    EXPECT_EQ(events.WaitUps(1), 1);
    const std::vector<uint8_t> home = HexBytes("81 01 06 04 FF");
    ASSERT_TRUE(link->Send(home));
    EXPECT_EQ(farEnd.Receive(home.size()), home);
    farEnd.Send(HexBytes("90 41 FF 90 51 FF"));
    EXPECT_EQ(events.WaitReceived("90 41 FF 90 51 FF"), "90 41 FF 90 51 FF");
    link->Stop();
}

TEST(ViscaSerialCom, APortThatIsNotThereIsRefusedWithItsReason) {
    const auto os = MakeSystemSerialOs();
    const auto link = MakeViscaSerialLink(*os, SerialDevicePath(9, ""), 9600);
    RecordedViscaEvents events;
    EXPECT_FALSE(link->Start(events).Ok());
    EXPECT_FALSE(link->Send(HexBytes("81 01 06 04 FF")));
}

}  // namespace
