// The serial link on a real terminal device (a pty): frames out, bytes in through the reader
// thread, and the reader's end on release, on restart and when the device vanishes.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "BufferWindow.h"
#include "PtyDevice.h"
#include "SerialReaderChecks.h"
#include "SerialRig.h"
#include "WatchedOs.h"
#include "platform/Messages.h"

namespace {

using Bytes = std::vector<uint8_t>;

const PelcoFrame kStop = MakeFrame(5, 0, 0, 0, 0);
const Bytes kStopBytes{0xFF, 0x05, 0x00, 0x00, 0x00, 0x00, 0x05};

class SerialLinkPtyTest : public testing::Test, protected SerialRig<WatchedOs> {
protected:
    SerialLinkPtyTest() : SerialRig(7, 9600) {}
    void SetUp() override {
        ASSERT_TRUE(device->Ready());
        profile.WriteText("Ports", "COM7", device->Path());
        windows.AddWindow("Vostrel", &window.target);
    }
    // Before the window goes: no reader may deliver to it any more.
    void TearDown() override {
        windows.Shutdown();
        link.Shutdown();
    }

    std::unique_ptr<PtyDevice> device = std::make_unique<PtyDevice>();
    BufferWindow window{buffer, WM_SERIAL_DATA};
};

TEST_F(SerialLinkPtyTest, FrameReachesTheDeviceAlthoughAPtyHasNoRts) {
    ASSERT_TRUE(link.Restart());
    link.WriteFrame(kStop);
    EXPECT_EQ(device->Receive(7), kStopBytes);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SerialLinkPtyTest, FrameInTwoPiecesIsOneNotificationAfterTheSecond) {
    ASSERT_TRUE(link.Restart());
    device->Send({0xFF, 0x05, 0x00});
    ASSERT_TRUE(os.WaitForBytesRead(3));
    EXPECT_TRUE(window.Seen().empty());
    device->Send({0x00, 0x00, 0x00, 0x05});
    ASSERT_TRUE(window.WaitForNotifications(1));
    EXPECT_EQ(window.Seen(), std::vector<Bytes>{kStopBytes});
    const auto messages = windows.Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "Vostrel");
    EXPECT_EQ(messages[0].message, WM_SERIAL_DATA);
    EXPECT_EQ(messages[0].wParam, 0u);
    EXPECT_EQ(messages[0].lParam, 0);
}

TEST_F(SerialLinkPtyTest, StrayBytesAreDroppedBeforeTheWindowIsTold) {
    ASSERT_TRUE(link.Restart());
    device->Send({0x01, 0x02, 0xFF, 0x05, 0x00, 0x00, 0x00, 0x00, 0x05});
    ASSERT_TRUE(window.WaitForNotifications(1));
    EXPECT_EQ(window.Seen(), std::vector<Bytes>{kStopBytes});
}

TEST_F(SerialLinkPtyTest, ReleaseWakesTheWaitingReaderWhichEnds) {
    CheckReleaseEndsTheWaitingReader(link, os);
}

// The new opening usually gets the old descriptor number.
TEST_F(SerialLinkPtyTest, RestartEndsTheReaderOfTheOldOpening) {
    CheckRestartKeepsOnlyTheNewReader(link, window,
                                      [&](const Bytes& bytes) { device->Send(bytes); });
}

TEST_F(SerialLinkPtyTest, VanishedDeviceEndsTheReaderAndTheNextRestartWorks) {
    ASSERT_TRUE(link.Restart());
    device->Send({0xFF, 0x05});
    ASSERT_TRUE(os.WaitForBytesRead(2));
    device->Vanish();
    ASSERT_TRUE(Eventually([&] { return link.ActiveReaders() == 0; }));

    device = std::make_unique<PtyDevice>();  // plugged in again, under a new name
    ASSERT_TRUE(device->Ready());
    profile.WriteText("Ports", "COM7", device->Path());
    ASSERT_TRUE(link.Restart());
    link.WriteFrame(kStop);
    EXPECT_EQ(device->Receive(7), kStopBytes);
    device->Send({0x00, 0x00, 0x00, 0x00, 0x05});  // completes the two bytes kept from before
    ASSERT_TRUE(window.WaitForNotifications(1));
    EXPECT_EQ(window.Seen(), std::vector<Bytes>{kStopBytes});
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SerialLinkPtyTest, ReleaseDoesNotWaitForAReaderHeldInItsHandOver) {
    ASSERT_TRUE(link.Restart());
    window.HoldNext();
    device->Send(kStopBytes);
    ASSERT_TRUE(window.WaitUntilHeld());

    std::mutex mutex;
    std::condition_variable released;
    bool done = false;
    std::thread ui([&] {
        link.Release();
        std::lock_guard lock(mutex);
        done = true;
        released.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(released.wait_for(lock, std::chrono::seconds(5), [&] { return done; }));
    }
    window.LetGo();
    ui.join();
    EXPECT_TRUE(Eventually([&] { return link.ActiveReaders() == 0; }));
}

// The hand-over rule: the reader of a new opening appends only once the old reader, held in
// its hand-over, has had its turn.
TEST_F(SerialLinkPtyTest, NewReaderWaitsForTheTurnOfTheOldReaderHeldInItsHandOver) {
    ASSERT_TRUE(link.Restart());
    window.HoldNext();
    device->Send(kStopBytes);
    ASSERT_TRUE(window.WaitUntilHeld());

    ASSERT_TRUE(link.Restart());  // returns although the old reader is still held
    const Bytes second{0xFF, 0x06, 0x00, 0x00, 0x00, 0x00, 0x06};
    device->Send(second);
    ASSERT_TRUE(os.WaitForBytesRead(2 * second.size()));
    EXPECT_EQ(buffer.Count(), 0u);  // read by the new reader, not yet appended
    window.LetGo();
    ASSERT_TRUE(window.WaitForNotifications(2));
    EXPECT_EQ(window.Seen(), (std::vector<Bytes>{kStopBytes, second}));
}

TEST_F(SerialLinkPtyTest, RateWithoutATerminalSpeedCannotInitialise) {
    settings.BaudRate = 12345;
    EXPECT_FALSE(link.Restart());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Невозможно инициализировать порт"});
    EXPECT_EQ(log.Lines(),
              (std::vector<LoggedLine>{{LogArea::Serial, "cannot configure " + device->Path() +
                                                             " (COM7) for 12345 bit/s: cfsetspeed: "
                                                             "Invalid argument"}}));
    EXPECT_EQ(link.ActiveReaders(), 0u);
}

TEST_F(SerialLinkPtyTest, DeviceThatIsNotThereIsLoggedWithTheSystemsReason) {
    profile.WriteText("Ports", "COM7", "/dev/dravent-no-such-tty");
    EXPECT_FALSE(link.Restart());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Невозможно инициализировать порт"});
    EXPECT_EQ(log.Lines(),
              (std::vector<LoggedLine>{{LogArea::Serial,
                                        "cannot open /dev/dravent-no-such-tty (COM7): No such "
                                        "file or directory"}}));
}

}  // namespace

// With Pelco P chosen when the port opens, frames go out as their 8 bytes and the reader tells
// the window only of whole checked frames: strays and a frame with a bad check are gone.
TEST_F(SerialLinkPtyTest, PelcoPChosenTheReaderWaitsForAWholeCheckedFrame) {
    const Bytes pStop{0xA0, 0x04, 0x00, 0x00, 0x00, 0x00, 0xAF, 0x0B};
    settings.Protocol = 1;
    ASSERT_TRUE(link.Restart());
    link.WriteFrame(WireFrame::Of(pStop));
    EXPECT_EQ(device->Receive(8), pStop);
    device->Send({0x01, 0xA0, 0x04, 0x00, 0x00, 0x00, 0x00, 0xAF, 0x0C, 0xA0, 0x04});
    ASSERT_TRUE(os.WaitForBytesRead(11));
    EXPECT_TRUE(window.Seen().empty());
    device->Send({0x00, 0x00, 0x00, 0x00, 0xAF, 0x0B});
    ASSERT_TRUE(window.WaitForNotifications(1));
    EXPECT_EQ(window.Seen(), std::vector<Bytes>{pStop});
}
