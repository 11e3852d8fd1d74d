// The VISCA TCP link against a listener on loopback (connect, both ways, a lost connection
// made again) and the serial link on a pty.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "PtyDevice.h"
#include "ViscaLinkEvents.h"
#include "links/SerialOs.h"
#include "links/ViscaLink.h"
#include "support/HexText.h"

namespace {

// A TCP listener on 127.0.0.1 that plays the camera.
class Listener {
public:
    Listener() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        ok_ = listener_ >= 0 &&
              ::bind(listener_, reinterpret_cast<sockaddr*>(&addr), length) == 0 &&
              ::listen(listener_, 2) == 0 &&
              ::getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &length) == 0;
        port_ = ntohs(addr.sin_port);
    }
    ~Listener() {
        CloseClient();
        if (listener_ >= 0) ::close(listener_);
    }
    bool Ok() const { return ok_; }
    uint16_t Port() const { return port_; }
    bool Accept() {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 5000) != 1) return false;
        client_ = ::accept(listener_, nullptr, nullptr);
        return client_ >= 0;
    }
    void CloseClient() {
        if (client_ >= 0) ::close(client_);
        client_ = -1;
    }
    bool Send(const std::vector<uint8_t>& bytes) {
        return ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }
    // Exactly n bytes within the bound, as hex.
    std::string Receive(size_t n) {
        std::vector<uint8_t> got;
        while (got.size() < n) {
            pollfd p{client_, POLLIN, 0};
            if (::poll(&p, 1, 5000) != 1) break;
            uint8_t buffer[64];
            const ssize_t r = ::recv(client_, buffer, std::min(sizeof buffer, n - got.size()), 0);
            if (r <= 0) break;
            got.insert(got.end(), buffer, buffer + r);
        }
        return HexText(got.data(), got.size());
    }

private:
    int listener_ = -1;
    int client_ = -1;
    uint16_t port_ = 0;
    bool ok_ = false;
};

ViscaTcpEndpoint EndpointOf(const Listener& listener) {
    ViscaTcpEndpoint endpoint;
    endpoint.address = htonl(INADDR_LOOPBACK);
    endpoint.port = listener.Port();
    endpoint.firstBackoff = std::chrono::milliseconds(1);
    endpoint.longestBackoff = std::chrono::milliseconds(20);
    return endpoint;
}

TEST(ViscaTcpLink, ConnectsSendsHearsAndConnectsAgainWhenTheConnectionIsLost) {
    Listener camera;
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
        Listener gone;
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
