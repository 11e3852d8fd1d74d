// The serial link on a COM port of Windows, run under Wine: COM5, joined to COM6 by a pty pair
// (scripts/windows/wine-run.sh --com-pair). Frames out, bytes in through the reader, the
// reader's end on release and when the line goes away, and a port that is not there.
#include <gtest/gtest.h>
#include <windows.h>

#include "BufferWindow.h"
#include "FarEnd.h"
#include "SerialReaderChecks.h"
#include "SerialRig.h"
#include "WatchedOs.h"
#include "links/win/WinError.h"
#include "platform/Messages.h"

namespace {

using Bytes = std::vector<uint8_t>;

const PelcoFrame kStop = MakeFrame(5, 0, 0, 0, 0);
const Bytes kStopBytes{0xFF, 0x05, 0x00, 0x00, 0x00, 0x00, 0x05};

class SerialLinkComTest : public testing::Test, protected SerialRig<WatchedOs> {
protected:
    SerialLinkComTest() : SerialRig(5, 9600) {}
    void SetUp() override {
        ASSERT_TRUE(farEnd.Ready());
        windows.AddWindow("Vostrel", &window.target);
    }
    // Before the window goes: no reader may deliver to it any more.
    void TearDown() override {
        windows.Shutdown();
        link.Shutdown();
    }

    FarEnd farEnd;
    BufferWindow window{buffer, WM_SERIAL_DATA};
};

// A pty has no RTS: EscapeCommFunction refuses it as not supported, which the link passes over.
TEST_F(SerialLinkComTest, FrameArrivesWholeAlthoughThePortHasNoRts) {
    ASSERT_TRUE(link.Restart());
    link.WriteFrame(kStop);
    EXPECT_EQ(farEnd.Receive(7), kStopBytes);
    const Bytes pStop{0xA0, 0x04, 0x00, 0x00, 0x00, 0x00, 0xAF, 0x0B};
    link.WriteFrame(WireFrame::Of(pStop));
    EXPECT_EQ(farEnd.Receive(8), pStop);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SerialLinkComTest, FrameInTwoPiecesIsOneNotificationAfterTheSecond) {
    ASSERT_TRUE(link.Restart());
    farEnd.Send({0x01, 0xFF, 0x05, 0x00});  // a stray byte first
    ASSERT_TRUE(os.WaitForBytesRead(4));
    EXPECT_TRUE(window.Seen().empty());
    farEnd.Send({0x00, 0x00, 0x00, 0x05});
    ASSERT_TRUE(window.WaitForNotifications(1));
    EXPECT_EQ(window.Seen(), std::vector<Bytes>{kStopBytes});
}

TEST_F(SerialLinkComTest, ReleaseWakesTheWaitingReaderWhichEnds) {
    CheckReleaseEndsTheWaitingReader(link, os);
}

TEST_F(SerialLinkComTest, RestartEndsTheReaderOfTheOldOpening) {
    CheckRestartKeepsOnlyTheNewReader(link, window,
                                      [&](const Bytes& bytes) { farEnd.Send(bytes); });
}

TEST_F(SerialLinkComTest, LineThatGoesAwayEndsTheReader) {
    ASSERT_TRUE(link.Restart());
    farEnd.Send({0xFF, 0x05});
    ASSERT_TRUE(os.WaitForBytesRead(2));
    farEnd.Vanish();
    EXPECT_TRUE(Eventually([&] { return link.ActiveReaders() == 0; }));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SerialLinkComTest, PortThatIsNotThereIsLoggedWithTheSystemsReason) {
    settings.ComPort = 7;  // not mapped in the prefix
    EXPECT_FALSE(link.Restart());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Невозможно инициализировать порт"});
    const std::string reason = WinFailure("CreateFileW", ERROR_FILE_NOT_FOUND).Reason();
    EXPECT_EQ(
        log.Lines(),
        (std::vector<LoggedLine>{{LogArea::Serial, R"(cannot open \\.\COM7 (COM7): )" + reason}}));
    EXPECT_EQ(link.ActiveReaders(), 0u);
}

}  // namespace
