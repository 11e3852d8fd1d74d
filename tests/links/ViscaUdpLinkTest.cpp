// The VISCA UDP link on loopback: a datagram out to the camera, the camera's reply back to the
// local port the entry asked for; a send without a started link fails with its reason.
#include <gtest/gtest.h>

#include "LoopbackPeer.h"
#include "ViscaLinkEvents.h"
#include "links/ViscaLink.h"
#include "support/HexText.h"

namespace {

TEST(ViscaUdpLink, SendsToTheCameraAndHearsItsRepliesOnTheAskedPort) {
    LoopbackPeer camera(1);
    ASSERT_TRUE(camera.Bound());
    const uint16_t cameraPort = FreeUdpPort();
    LoopbackPeer listening(1, cameraPort);
    ASSERT_TRUE(listening.Bound());
    ViscaUdpEndpoint endpoint;
    endpoint.address = Loopback(1);
    endpoint.port = cameraPort;
    endpoint.localPort = FreeUdpPort();
    const auto link = MakeViscaUdpLink(endpoint);
    RecordedViscaEvents events;
    ASSERT_TRUE(link->Start(events).Ok());
    EXPECT_EQ(events.WaitUps(1), 1);

    const Bytes stop = HexBytes("01 00 00 09 00 00 00 00 81 01 06 01 01 01 03 03 FF");
    ASSERT_TRUE(link->Send(stop));
    EXPECT_EQ(listening.Receive(), stop);

    camera.SendTo(HexBytes("01 11 00 03 00 00 00 00 90 41 FF"), Loopback(1), endpoint.localPort);
    EXPECT_EQ(events.WaitReceived("01 11 00 03 00 00 00 00 90 41 FF"),
              "01 11 00 03 00 00 00 00 90 41 FF");
    link->Stop();
    // Stopped: nothing more goes out, and why is told.
    EXPECT_FALSE(link->Send(stop));
    EXPECT_EQ(link->LastSendFailure().error, EBADF);
}

TEST(ViscaUdpLink, AStartAgainUsesAFreshReader) {
    const uint16_t cameraPort = FreeUdpPort();
    LoopbackPeer listening(1, cameraPort);
    ViscaUdpEndpoint endpoint;
    endpoint.address = Loopback(1);
    endpoint.port = cameraPort;
    const auto link = MakeViscaUdpLink(endpoint);
    RecordedViscaEvents events;
    ASSERT_TRUE(link->Start(events).Ok());
    ASSERT_TRUE(link->Start(events).Ok());
    EXPECT_EQ(events.WaitUps(2), 2);
    ASSERT_TRUE(link->Send(HexBytes("81 01 06 04 FF")));
    EXPECT_EQ(listening.Receive(), HexBytes("81 01 06 04 FF"));
}

}  // namespace
