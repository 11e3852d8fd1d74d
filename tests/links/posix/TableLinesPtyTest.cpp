// The camera table's lines on real terminal devices (ptys): a port named twice (by its path and
// through a [Ports] alias) is one line, frames reach it, a camera's answer comes back through
// the line's own message as a reply value and a monitor row on that line, and a port that
// cannot be opened keeps its reason and is tried again at the next send. A UDP camera of the
// table is read the same way, on its own socket.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LoopbackPeer.h"
#include "PtyDevice.h"
#include "links/SerialOs.h"
#include "links/TableLines.h"
#include "platform/Messages.h"
#include "protocol/Inbound.h"
#include "protocol/LineTap.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct TableLinesRig {
    TableLinesRig() {
        windows.AddWindow("Vostrel", &window);
        window.onMessage = [this](uint32_t message, uintptr_t line, intptr_t) -> intptr_t {
            if (message != WM_TABLE_LINE_DATA) return 0;
            std::lock_guard lock(mutex);
            lines.TakeReceived(line, replies);
            return 0;
        };
        tap.SetEnabled(true);
    }
    ~TableLinesRig() {
        windows.Shutdown();
        lines.Shutdown();
    }
    ReplyValues Replies() {
        std::lock_guard lock(mutex);
        return replies;
    }

    MemoryProfile profile;
    FakeWindowSystem windows;
    CallbackTarget window;
    RecordingSleeper sleeper;
    RecordingLog log;
    std::unique_ptr<SerialOs> os = MakeSystemSerialOs();
    LineTap tap;
    int32_t comPort = 0;  // the configured "ComPort"
    TableLines lines{profile, windows, sleeper, *os, log, tap, [this] { return comPort; }};
    std::mutex mutex;
    ReplyValues replies;
};

bool WaitFor(const std::function<bool()>& ready) {
    for (int i = 0; i < 500; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

}  // namespace

TEST(TableLinesPty, APortIsOneLineItsFramesGoOutAndItsAnswersComeBack) {
    PtyDevice device;
    ASSERT_TRUE(device.Ready());
    TableLinesRig rig;
    rig.profile.WriteText("Ports", "COM9", device.Path());
    FrameLine& byPath =
        rig.lines.LineOf(SerialLineConfig{device.Path(), 2400, true}, FrameProtocol::PelcoD);
    FrameLine& byAlias =
        rig.lines.LineOf(SerialLineConfig{"COM9", 9600, false}, FrameProtocol::PelcoD);
    EXPECT_EQ(&byPath, &byAlias);
    EXPECT_EQ(byPath.Link(), LineLink::Device(device.Path()));

    byPath.Send(MakeFrame(3, 0, 0x04, 0x1F, 0));
    EXPECT_EQ(device.Receive(7), (Bytes{0xFF, 0x03, 0x00, 0x04, 0x1F, 0x00, 0x26}));
    EXPECT_EQ(byPath.Fault(), "");

    // Camera 3 answers 'a' = 0x1234.
    device.Send({0xFF, 0x03, 0x00, 0x61, 0x12, 0x34, 0xAA});
    ASSERT_TRUE(WaitFor([&] { return rig.Replies().values[4] == 0x1234; }));
    const std::vector<LineEvent> rows = rig.tap.Drain().events;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].direction, LineDirection::Received);
    EXPECT_EQ(rows[0].link, LineLink::Device(device.Path()));
    for (const RecordedMessage& message : rig.windows.Messages())
        EXPECT_EQ(message.message, WM_TABLE_LINE_DATA);
}

TEST(TableLinesPty, APortThatCannotOpenKeepsItsReasonAndIsTriedAgain) {
    TableLinesRig rig;
    FrameLine& line = rig.lines.LineOf(SerialLineConfig{"/dev/dravent-no-such-port", 9600, true},
                                       FrameProtocol::PelcoD);
    line.Send(MakeFrame(3, 0, 0, 0, 0));
    EXPECT_NE(line.Fault(), "");
    line.Send(MakeFrame(3, 0, 0, 0, 0));
    EXPECT_NE(line.Fault(), "");
    // Never a box: the line keeps what went wrong for its cameras' state.
    EXPECT_TRUE(rig.windows.Messages().empty());
}

TEST(TableLinesPty, APortThatBecameThePanelsOwnLineIsNotOpenedTwice) {
    PtyDevice device;
    ASSERT_TRUE(device.Ready());
    TableLinesRig rig;
    rig.profile.WriteText("Ports", "COM9", device.Path());
    FrameLine& line =
        rig.lines.LineOf(SerialLineConfig{device.Path(), 9600, true}, FrameProtocol::PelcoD);
    rig.comPort = 9;  // set in the configuration dialog after the entry was saved
    line.Send(MakeFrame(3, 0, 0x04, 0x1F, 0));
    EXPECT_EQ(line.Fault(), kPanelsOwnLineFault);
    rig.comPort = 1;
    line.Send(MakeFrame(3, 0, 0, 0, 0));
    EXPECT_EQ(line.Fault(), "");
    EXPECT_EQ(device.Receive(7), (Bytes{0xFF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x03}));
}

// Loaded naming the panel's own line (through its alias): refused at once, never opened.
TEST(TableLinesPty, ALineNamingThePanelsOwnLineIsRefusedAsItIsLoaded) {
    PtyDevice device;
    ASSERT_TRUE(device.Ready());
    TableLinesRig rig;
    rig.profile.WriteText("Ports", "COM9", device.Path());
    rig.comPort = 9;
    FrameLine& line = rig.lines.LineOf(SerialLineConfig{"COM9", 9600, true}, FrameProtocol::PelcoD);
    EXPECT_EQ(line.Fault(), kPanelsOwnLineFault);
    line.Send(MakeFrame(3, 0, 0x04, 0x1F, 0));
    EXPECT_EQ(line.Fault(), kPanelsOwnLineFault);
    EXPECT_EQ(device.Receive(1), std::nullopt);
}

// The camera answers the port the frame came from; the answer is a reply value and a monitor
// row on the camera's endpoint, through the line's own message. Another host's datagram to the
// same socket is not taken.
TEST(TableLinesPty, AUdpCamerasAnswersAreReadOnItsOwnSocket) {
    LoopbackPeer stranger(2);
    ASSERT_TRUE(stranger.Bound());
    const uint16_t cameraPort = FreeUdpPort();
    LoopbackPeer bound(1, cameraPort);
    ASSERT_TRUE(bound.Bound());
    TableLinesRig rig;
    FrameLine& line =
        rig.lines.LineOf(UdpLineConfig{Loopback(1), cameraPort}, FrameProtocol::PelcoD);
    line.Send(MakeFrame(3, 0, 0x04, 0x1F, 0));
    EXPECT_EQ(bound.Receive(), (Bytes{0xFF, 0x03, 0x00, 0x04, 0x1F, 0x00, 0x26}));
    EXPECT_EQ(line.Fault(), "");

    stranger.SendTo({0xFF, 0x03, 0x00, 0x61, 0x77, 0x77, 0x4A}, Loopback(1), bound.lastSourcePort);
    bound.SendTo({0xFF, 0x03, 0x00, 0x61, 0x12, 0x34, 0xAA}, Loopback(1), bound.lastSourcePort);
    ASSERT_TRUE(WaitFor([&] { return rig.Replies().values[4] == 0x1234; }));
    const std::vector<LineEvent> rows = rig.tap.Drain().events;
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].direction, LineDirection::Received);
    EXPECT_EQ(rows[0].link, LineLink::Endpoint(Loopback(1), cameraPort));
    for (const RecordedMessage& message : rig.windows.Messages())
        EXPECT_EQ(message.message, WM_TABLE_LINE_DATA);
}
