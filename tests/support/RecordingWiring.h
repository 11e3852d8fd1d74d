#pragma once
// The program's wiring over recording links, and the fakes the test rigs run it on.
#include "support/KeptTimers.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"
#include "support/RecordingChannels.h"
#include "support/RecordingLines.h"
#include "support/ServedIpCameras.h"
#include "wiring/Wiring.h"

// One event log that the links and the sleeper write into, an in-memory profile, recorded
// message boxes, and the window system the rig chooses. A rig's first base, so the fakes
// exist before the wiring that holds them.
template <class Windows>
struct RigFakes {
    EventLog log;
    RecordingSleeper sleeper;
    MemoryProfile profile;
    RecordingMessageBoxes boxes;
    Windows windows;
    // The waits the send path makes (a held move's renewal, a stop's look), fired by hand.
    KeptTimers timers;

    PlatformServices Services() { return {profile, windows, boxes, sleeper, timers.Factory()}; }
};

// Both links and the table's lines log into log; the network link reads the endpoint from the
// wiring's session. The routes serve the IP cameras the test names (ServeOnvif).
struct RecordingWiring : ServedIpCameras, Wiring<RecordingSerial, RecordingNet, RecordingLines> {
    RecordingWiring(const PlatformServices& platform, EventLog& log);
    // The routes' IP cameras from now on (null: none); the routes' observers are told.
    void ServeOnvif(IpCameraDrives* cameras) {
        Serve(cameras);
        routes.Changed();
    }
};
