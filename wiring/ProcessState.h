#pragma once
// The process-wide records, the two links and the send path, built once by main() and alive
// for the whole run. Nothing here is a global, so each test can build a fresh set.
#include "links/NetLink.h"
#include "links/SerialLink.h"
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "protocol/Dispatch.h"
#include "protocol/ReceiveBuffer.h"

class Profile;
class WindowSystem;
class MessageBoxes;
class Sleeper;
class SerialOs;
class Log;

struct ProcessState {
    ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes, Sleeper& sleeper,
                 SerialOs& serialOs, Log& log);
    ~ProcessState();
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    // Releases every reader blocked on the UI thread, then stops and joins both links. Called
    // once the main window no longer processes messages; safe to call more than once.
    void StopLinks();

    AppSettings settings;
    DeviceIpMap map;
    ControlSession session;
    ReceiveBuffer serialRx;
    ReceiveBuffer netRx;
    int presetNumber = 1;
    bool panelShown = false;

private:
    WindowSystem& windows_;

public:
    SerialLink serial;
    NetLink net;
    Dispatcher dispatcher;
};
