#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "BufferWindow.h"
#include "LoopbackPeer.h"
#include "app/CameraTableStore.h"
#include "links/SerialOs.h"
#include "platform/Messages.h"
#include "protocol/FrameLine.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"
#include "ui/texts/LinkFaultBoxes.h"
#include "wiring/ProcessState.h"

namespace {

// The platform's fakes the program's process state is made over.
struct Platform {
    MemoryProfile profile;
    FakeWindowSystem windows;
    RecordingMessageBoxes boxes;
    LinkFaultBoxes faults{boxes};
    RecordingSleeper sleeper;
    RecordingLog log;
    std::unique_ptr<SerialOs> serialOs = MakeSystemSerialOs();

    ProcessState Made() { return {profile, windows, boxes, faults, sleeper, *serialOs, log}; }
};

// A reader blocked in its hand-over to a UI thread that no longer handles messages must not
// keep the process from ending: stopping the links releases and joins it.
TEST(ProcessState, StoppingTheLinksNeverHangsOnAHeldHandOver) {
    Platform platform;
    ProcessState state = platform.Made();
    FakeWindowSystem& windows = platform.windows;

    LoopbackPeer camera(1);
    state.settings.IPPort = FreeUdpPort();
    state.settings.IPAddress[0] = Loopback(1);
    state.session.currentEndpoint = Loopback(1);

    BufferWindow window{state.netRx, WM_NET_DATA};
    windows.AddWindow(std::string(kMainCaption), &window.target);
    window.HoldNext();
    state.net.Setup();
    const auto frame = MakeFrame(1, 0, 0x61, 0x12, 0x34).Bytes();
    camera.SendTo(Bytes(frame.begin(), frame.end()), Loopback(1),
                  static_cast<uint16_t>(state.settings.IPPort));
    ASSERT_TRUE(window.WaitUntilHeld());

    // The fake delivers on the reader's own thread, so let go from here once shutdown began.
    std::thread letGo([&] {
        while (!windows.IsShutDown()) std::this_thread::yield();
        window.LetGo();
    });
    state.StopLinks();
    letGo.join();
    EXPECT_TRUE(windows.IsShutDown());
    EXPECT_EQ(window.Seen().size(), 1u);
}

// A table entry naming the panel's own "ComPort" through a [Ports] alias, the settings read
// after the table as the program reads them: its camera says why at once and its line is never
// opened, not even when the camera is driven.
TEST(ProcessState, ATableLineThatIsThePanelsOwnIsRefusedFromTheStart) {
    Platform platform;
    platform.profile.WriteText("Ports", "COM9", "/dev/dravent-panels-own-line");
    SaveCameraTable({{{3, "D", CameraKind::PelcoD, SerialLineConfig{"COM9"}, 3, {}, {}}}},
                    platform.profile);
    ProcessState state = platform.Made();
    state.settings.ComPort = 9;

    EXPECT_EQ(state.routes.RouteOf(3).lineFault, kPanelsOwnLineFault);
    state.dispatcher.StartMotionOf(3, {Motion::PanLeft, 49, std::nullopt});
    // An attempt to open the missing device would have left the system's reason instead.
    EXPECT_EQ(state.routes.RouteOf(3).lineFault, kPanelsOwnLineFault);
    EXPECT_TRUE(platform.boxes.Boxes().empty());
}

}  // namespace
