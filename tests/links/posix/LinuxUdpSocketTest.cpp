// What the Linux socket learns of a received datagram beyond its bytes: the sender's port, and
// how many datagrams the system dropped because nobody read them in time.
#include <gtest/gtest.h>

#include "LoopbackPeer.h"
#include "links/UdpSocket.h"

namespace {

// Enough small datagrams to overflow the default receive queue many times over.
constexpr int kFlood = 5000;

std::unique_ptr<UdpSocket> ListenerAt(uint16_t port) {
    SysValue<std::unique_ptr<UdpSocket>> made = OpenUdpSocket();
    EXPECT_TRUE(made.Ok());
    if (!made.Ok()) return nullptr;
    std::unique_ptr<UdpSocket> socket = std::move(*made);
    EXPECT_TRUE(socket->BindAnyAddress(port).Ok());
    return socket;
}

TEST(LinuxUdpSocket, NamesTheSendersPortAndNoDropsOnAQuietQueue) {
    const uint16_t port = FreeUdpPort();
    std::unique_ptr<UdpSocket> listener = ListenerAt(port);
    ASSERT_TRUE(listener);
    LoopbackPeer camera(4, FreeUdpPort());
    camera.SendTo({0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01}, Loopback(1), port);

    DatagramHead head;
    ASSERT_EQ(listener->ReceiveHead(head), ReceiveResult::Received);
    EXPECT_EQ(head.source, Loopback(4));
    EXPECT_NE(head.sourcePort, 0);
    EXPECT_EQ(head.droppedBySystem, 0u);
}

TEST(LinuxUdpSocket, TellsHowManyDatagramsTheSystemDropped) {
    const uint16_t port = FreeUdpPort();
    std::unique_ptr<UdpSocket> listener = ListenerAt(port);
    ASSERT_TRUE(listener);
    LoopbackPeer camera(4);
    for (int i = 0; i < kFlood; ++i)
        camera.SendTo({0xFF, 0x01, 0, 0, 0, 0, 0x01}, Loopback(1), port);

    // The queue held what came before it filled; the count rides on the next datagram it takes.
    int received = 0;
    DatagramHead head;
    while (listener->ReceiveHead(head) == ReceiveResult::Received) {
        EXPECT_EQ(head.droppedBySystem, 0u);
        ++received;
    }
    ASSERT_GT(received, 0);
    ASSERT_LT(received, kFlood);
    camera.SendTo({0xFF, 0x01, 0, 0, 0, 0, 0x01}, Loopback(1), port);
    ASSERT_EQ(listener->ReceiveHead(head), ReceiveResult::Received);
    // The loopback device may drop a few before the socket sees them; those are not its count.
    EXPECT_GT(head.droppedBySystem, 0u);
    EXPECT_LE(head.droppedBySystem, static_cast<uint32_t>(kFlood - received));
}

}  // namespace
