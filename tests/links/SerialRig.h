#pragma once
// A serial link with everything around it: settings, profile, receive buffer, recording
// window system, message boxes, log and sleeps, on the system calls of Os.
#include "links/SerialLink.h"
#include "model/AppSettings.h"
#include "protocol/ReceiveBuffer.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"
#include "ui/texts/LinkFaultBoxes.h"

template <class Os>
struct SerialRig {
    SerialRig(int32_t comPort, int32_t baudRate) {
        settings.ComPort = comPort;
        settings.BaudRate = baudRate;
    }
    // As at the end of the run: no delivery blocks any more, then every reader is joined.
    ~SerialRig() {
        windows.Shutdown();
        link.Shutdown();
    }

    AppSettings settings;
    MemoryProfile profile;
    ReceiveBuffer buffer;
    FakeWindowSystem windows;
    RecordingMessageBoxes boxes;
    LinkFaultBoxes faults{boxes};
    RecordingLog log;
    RecordingSleeper sleeper;
    Os os;
    SerialLink link{settings, profile, buffer, windows, faults, sleeper, os, log};
};
