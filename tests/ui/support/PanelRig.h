#pragma once
// The windows' shared context over recording links, a recording sleeper, recorded message
// boxes and an in-memory profile; window lookup by caption is the real Qt one, so button
// presses reach the main window as they do in the program.
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "model/InetText.h"
#include "platform/qt/QtWindowSystem.h"
#include "protocol/Dispatch.h"
#include "protocol/ReceiveBuffer.h"
#include "support/MemoryProfile.h"
#include "support/Recorders.h"
#include "support/RecordingChannels.h"
#include "ui/PanelContext.h"

struct PanelRig {
    AppSettings settings;
    DeviceIpMap map;
    ControlSession session;
    ReceiveBuffer serialRx;
    ReceiveBuffer netRx;
    int presetNumber = 1;
    bool panelShown = false;
    EventLog log;
    RecordingSerial serial{log};
    RecordingNet net{log, session};
    RecordingSleeper sleeper;
    Dispatcher dispatcher{settings, map, session, serial, net, sleeper};
    MemoryProfile profile;
    QtWindowSystem windows;
    RecordingMessageBoxes boxes;
    PanelContext context{settings,   map,    session, serialRx, netRx,   presetNumber, panelShown,
                         dispatcher, serial, net,     profile,  windows, boxes};

    // First-run defaults, with endpoints on loopback: every device address has its own
    // endpoint 127.0.0.<address>, so the tests see which endpoint a frame went to.
    PanelRig();
};
