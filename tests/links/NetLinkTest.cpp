// The network link over real UDP on loopback (NetLinkRig.h).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "NetLinkRig.h"
#include "SystemErrors.h"

namespace {

TEST_F(NetLinkTest, EachDatagramIsAppendedThenAnnounced) {
    struct Arrival {
        const char* what;
        Bytes datagram;
        Bytes buffered;  // at its notification, before the window takes frames out
    };
    const std::vector<Arrival> arrivals = {
        {"a whole frame", FrameBytes(1), FrameBytes(1)},
        {"14 bytes give their first 7", Joined(FrameBytes(2), FrameBytes(3)), FrameBytes(2)},
        {"3 bytes give only those 3", {0xFF, 0x07, 0x00}, {0xFF, 0x07, 0x00}},
        {"4 more complete the frame", {0x00, 0x00, 0x00, 0x07}, {0xFF, 0x07, 0, 0, 0, 0, 0x07}},
        {"an empty datagram adds nothing", {}, {}},
        {"0x00 first: appended, then resynchronised away",
         {0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66},
         {}},
        {"300 bytes give their first 7", Joined(FrameBytes(4), Bytes(293, 0xEE)), FrameBytes(4)},
        {"still listening after the strays", FrameBytes(5), FrameBytes(5)},
    };
    link.Setup();
    LoopbackPeer camera(1);
    // Any local address at IPPort reaches the listener.
    for (const auto& arrival : arrivals) camera.SendTo(arrival.datagram, Loopback(5), Port());

    ASSERT_TRUE(window.WaitForNotifications(arrivals.size()));
    const auto seen = window.Seen();
    ASSERT_EQ(seen.size(), arrivals.size());
    for (size_t i = 0; i < arrivals.size(); ++i)
        EXPECT_EQ(seen[i], arrivals[i].buffered) << arrivals[i].what;
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(NetLinkTest, FrameLeavesAsOneDatagramEvenWhenThePortIsTaken) {
    LoopbackPeer camera(3, Port());  // holds IPPort before the link asks for it
    link.Setup();
    EXPECT_EQ(boxes.Boxes(), std::vector{SetupFailure("Ошибка настройки соединения (4)")});
    EXPECT_EQ(log.Lines(),
              std::vector{NetLine("cannot listen on UDP port " + std::to_string(Port()) +
                                  ": bind: " + AddressInUseReason())});

    session.currentEndpoint = Loopback(3);
    const PelcoFrame frame = MakeFrame(5, 0x00, 0x02, 0x00, 0x3F);
    link.Send(frame);
    const auto datagram = camera.Receive();
    ASSERT_TRUE(datagram.has_value());
    const auto bytes = frame.Bytes();
    EXPECT_EQ(*datagram, Bytes(bytes.begin(), bytes.end()));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(NetLinkTest, SecondInstanceCannotListenButStillSends) {
    link.Setup();
    ReceiveBuffer secondBuffer;
    RecordingMessageBoxes secondBoxes;
    RecordingLog secondLog;
    LinkFaultBoxes secondFaults(secondBoxes);
    NetLink second(settings, session, secondBuffer, windows, secondFaults, sleeper, secondLog);
    second.Setup();
    EXPECT_EQ(secondBoxes.Boxes(), std::vector{SetupFailure("Ошибка настройки соединения (4)")});

    session.currentEndpoint = Loopback(1);
    second.Send(MakeFrame(7, 0, 0, 0, 0));
    ASSERT_TRUE(window.WaitForNotifications(1));
    const auto stop = MakeFrame(7, 0, 0, 0, 0).Bytes();
    EXPECT_EQ(window.Seen().front(), Bytes(stop.begin(), stop.end()));
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Typing "12" in the device number sets the link up twice in a row. No set-up pauses, each
// finds the port its predecessor listened on free, and the last one hears the cameras.
TEST_F(NetLinkTest, SetupsBackToBackNeverPauseAndEndListening) {
    LoopbackPeer camera(1);
    std::vector<Bytes> sent;
    for (uint8_t round = 1; round <= 20; ++round) {
        link.Setup();
        link.Setup();
        sent.push_back(FrameBytes(round));
        camera.SendTo(sent.back(), Loopback(1), Port());
        ASSERT_TRUE(window.WaitForNotifications(round)) << "round " << int(round);
    }
    EXPECT_TRUE(sleeper.Sleeps().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(window.Seen(), sent);
}

TEST_F(NetLinkTest, SendWithoutSetupReportsNoServer) {
    session.currentEndpoint = Loopback(3);
    link.Send(MakeFrame(1, 0, 0, 0, 0));
    EXPECT_EQ(boxes.Boxes(), std::vector{kNoServer});
}

TEST_F(NetLinkTest, SetupDuringAHeldHandOverLeavesTheOldChainSilent) {
    link.Setup();
    LoopbackPeer camera(1);
    window.HoldNext();
    camera.SendTo(FrameBytes(1), Loopback(1), Port());
    ASSERT_TRUE(window.WaitUntilHeld());
    camera.SendTo(FrameBytes(2), Loopback(1), Port());  // waits on the old chain's socket

    link.Setup();  // returns although the old receiver is still in its hand-over
    camera.SendTo(FrameBytes(3), Loopback(1), Port());
    window.LetGo();
    ASSERT_TRUE(window.WaitForNotifications(2));
    windows.Shutdown();
    link.Shutdown();
    EXPECT_EQ(window.Seen(), (std::vector<Bytes>{FrameBytes(1), FrameBytes(3)}));
}

// The socket library is started at every set-up. When it does not start the application's box
// says so, and set-up goes on to make the sockets all the same.
TEST_F(NetLinkTest, SocketLibraryThatDoesNotStartIsReportedAndSetupCarriesOn) {
    int starts = 0;
    NetLink starting(settings, session, buffer, windows, faults, sleeper, log, [&] {
        ++starts;
        return SysResult::Failed("WSAStartup", EIO);
    });
    starting.Setup();
    starting.Setup();
    EXPECT_EQ(starts, 2);
    const RecordedBox noLibrary{"Ошибка инициализации WinSock", "<app>", BoxIcon::Warning, ""};
    EXPECT_EQ(boxes.Boxes(), (std::vector{noLibrary, noLibrary}));
    const LoggedLine notStarted =
        NetLine("cannot start the socket library: WSAStartup: Input/output error");
    EXPECT_EQ(log.Lines(), (std::vector{notStarted, notStarted}));

    // Both sockets work: a camera is heard, and a frame sent to this host comes back in.
    LoopbackPeer camera(1);
    camera.SendTo(FrameBytes(1), Loopback(1), Port());
    ASSERT_TRUE(window.WaitForNotifications(1));
    session.currentEndpoint = Loopback(1);
    starting.Send(MakeFrame(2, 0x00, 0x04, 0x20, 0x00));  // FrameBytes(2)
    ASSERT_TRUE(window.WaitForNotifications(2));
    windows.Shutdown();
    starting.Shutdown();
    EXPECT_EQ(window.Seen(), (std::vector<Bytes>{FrameBytes(1), FrameBytes(2)}));
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

}  // namespace
