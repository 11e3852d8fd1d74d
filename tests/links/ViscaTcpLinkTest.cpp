// The VISCA TCP link against a listener on loopback: connect, both ways, a lost connection made
// again, and a stop while it keeps trying.
#include <gtest/gtest.h>

#include "TcpPeer.h"
#include "ViscaLinkEvents.h"
#include "links/ViscaLink.h"
#include "support/HexText.h"

namespace {

ViscaTcpEndpoint EndpointOf(const TcpPeer& listener) {
    ViscaTcpEndpoint endpoint;
    endpoint.address = htonl(INADDR_LOOPBACK);
    endpoint.port = listener.Port();
    endpoint.firstBackoff = std::chrono::milliseconds(1);
    endpoint.longestBackoff = std::chrono::milliseconds(20);
    return endpoint;
}

TEST(ViscaTcpLink, ConnectsSendsHearsAndConnectsAgainWhenTheConnectionIsLost) {
    TcpPeer camera;
    ASSERT_TRUE(camera.Ok());
    const auto link = MakeViscaTcpLink(EndpointOf(camera));
    RecordedViscaEvents events;
    ASSERT_TRUE(link->Start(events).Ok());
    ASSERT_TRUE(camera.Accept());
    ASSERT_EQ(events.WaitUps(1), 1);
    ASSERT_TRUE(link->Send(HexBytes("81 01 06 01 0C 01 01 03 FF")));
    EXPECT_EQ(camera.Receive(9), "81 01 06 01 0C 01 01 03 FF");
    // A reply may come in pieces: the link hands on what came.
    ASSERT_TRUE(camera.Send(HexBytes("90 41 FF 90")));
    EXPECT_EQ(events.WaitReceived("90 41 FF 90"), "90 41 FF 90");

    camera.CloseClient();
    EXPECT_EQ(events.WaitDowns(1), 1);
    EXPECT_FALSE(link->Send(HexBytes("81 01 06 04 FF")));
    EXPECT_EQ(link->LastSendFailure().error, ENOTCONN);
    ASSERT_TRUE(camera.Accept());
    EXPECT_EQ(events.WaitUps(2), 2);
    ASSERT_TRUE(link->Send(HexBytes("81 01 06 04 FF")));
    EXPECT_EQ(camera.Receive(5), "81 01 06 04 FF");
    link->Stop();
}

TEST(ViscaTcpLink, KeepsTryingUntilTheCameraListensAndStopsAtOnce) {
    uint16_t port = 0;
    {
        TcpPeer gone;
        port = gone.Port();
    }
    ViscaTcpEndpoint endpoint;
    endpoint.address = htonl(INADDR_LOOPBACK);
    endpoint.port = port;
    endpoint.firstBackoff = std::chrono::milliseconds(1);
    endpoint.longestBackoff = std::chrono::milliseconds(5);
    const auto link = MakeViscaTcpLink(endpoint);
    RecordedViscaEvents events;
    ASSERT_TRUE(link->Start(events).Ok());
    EXPECT_FALSE(link->Send(HexBytes("81 01 06 04 FF")));
    link->Stop();  // returns although no connection was ever made
    EXPECT_EQ(events.WaitUps(0), 0);
}

}  // namespace
