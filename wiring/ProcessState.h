#pragma once
// The process-wide records, the two real links and the send path, built once by main() and
// alive for the whole run. Nothing here is a global, so each test can build a fresh set.
#include "links/NetLink.h"
#include "links/SerialLink.h"
#include "links/TableLines.h"
#include "wiring/Wiring.h"

class IpCameraDrives;
class LinkFaultSink;
class SerialOs;
class Log;

struct ProcessState : Wiring<SerialLink, NetLink, TableLines> {
    // faults: where the links report what failed (the boxes the operator sees); onvif: the IP
    // cameras the routes serve (null: none).
    ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                 LinkFaultSink& faults, Sleeper& sleeper, SerialOs& serialOs, Log& log,
                 IpCameraDrives* onvif = nullptr, TimerFactory timers = {});
    ~ProcessState();

    // Releases every reader blocked on the UI thread, then stops and joins both links. Called
    // once the main window no longer processes messages; safe to call more than once.
    void StopLinks();
};
