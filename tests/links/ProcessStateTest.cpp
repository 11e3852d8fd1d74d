#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "BufferWindow.h"
#include "LoopbackPeer.h"
#include "links/SerialOs.h"
#include "platform/Messages.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"
#include "ui/texts/LinkFaultBoxes.h"
#include "wiring/ProcessState.h"

namespace {

// A reader blocked in its hand-over to a UI thread that no longer handles messages must not
// keep the process from ending: stopping the links releases and joins it.
TEST(ProcessState, StoppingTheLinksNeverHangsOnAHeldHandOver) {
    MemoryProfile profile;
    FakeWindowSystem windows;
    RecordingMessageBoxes boxes;
    LinkFaultBoxes faults(boxes);
    RecordingSleeper sleeper;
    RecordingLog log;
    auto serialOs = MakeSystemSerialOs();
    ProcessState state(profile, windows, boxes, faults, sleeper, *serialOs, log);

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

}  // namespace
