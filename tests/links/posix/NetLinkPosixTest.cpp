// The network link where only POSIX can arrange it: senders on two loopback addresses (under
// Wine every loopback datagram comes from 127.0.0.1), and a process without descriptors left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "NetLinkRig.h"

namespace {

// Lowers the descriptor limit to what is open now, so no socket can be made.
class NoDescriptorsLeft {
public:
    NoDescriptorsLeft() {
        EXPECT_EQ(::getrlimit(RLIMIT_NOFILE, &saved_), 0);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        EXPECT_GE(lowestFree, 0);
        ::close(lowestFree);
        rlimit lowered = saved_;
        lowered.rlim_cur = static_cast<rlim_t>(lowestFree);
        EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    }
    ~NoDescriptorsLeft() { EXPECT_EQ(::setrlimit(RLIMIT_NOFILE, &saved_), 0); }

private:
    rlimit saved_{};
};

TEST_F(NetLinkTest, OnlyTheEndpointsConfiguredAtSetupAreHeard) {
    link.Setup();
    LoopbackPeer stranger(9);
    LoopbackPeer camera(4);
    stranger.SendTo(FrameBytes(1), Loopback(1), Port());
    settings.IPAddress[1] = Loopback(9);  // takes effect at the next set-up
    stranger.SendTo(FrameBytes(2), Loopback(1), Port());
    camera.SendTo(FrameBytes(3), Loopback(1), Port());
    ASSERT_TRUE(window.WaitForNotifications(1));

    link.Setup();
    stranger.SendTo(FrameBytes(4), Loopback(1), Port());
    ASSERT_TRUE(window.WaitForNotifications(2));
    windows.Shutdown();
    link.Shutdown();
    EXPECT_EQ(window.Seen(), (std::vector<Bytes>{FrameBytes(3), FrameBytes(4)}));
}

TEST_F(NetLinkTest, SetupWithoutSocketsReportsEachStepAndSendsNothing) {
    {
        NoDescriptorsLeft noneLeft;
        link.Setup();
    }
    session.currentEndpoint = Loopback(3);
    link.Send(MakeFrame(1, 0, 0, 0, 0));
    EXPECT_EQ(boxes.Boxes(),
              (std::vector{SetupFailure("Ошибка настройки соединения (1)"),
                           SetupFailure("Ошибка настройки соединения (3)"),
                           SetupFailure("Ошибка настройки соединения (4)"), kNoServer}));
    const std::string port = std::to_string(Port());
    EXPECT_EQ(log.Lines(),
              (std::vector{
                  NetLine("cannot open the sending socket: socket: Too many open files"),
                  NetLine("cannot open the listening socket: socket: Too many open files"),
                  NetLine("cannot listen on UDP port " + port + ": socket: Too many open files"),
                  NetLine("cannot send to 127.0.0.3:" + port + ": sendto: Bad file descriptor")}));
}

}  // namespace
