#pragma once
// The program's wiring over recording links, a recording sleeper, recorded message boxes and
// an in-memory profile; window lookup by caption is the real Qt one, so button presses reach
// the main window as they do in the program.
#include "model/InetText.h"
#include "platform/qt/QtWindowSystem.h"
#include "support/RecordingWiring.h"

struct PanelRig : RigFakes<QtWindowSystem>, RecordingWiring {
    // First-run defaults, with endpoints on loopback: every device address has its own
    // endpoint 127.0.0.<address>, so the tests see which endpoint a frame went to.
    PanelRig();
};
