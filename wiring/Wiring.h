#pragma once
// The one place the process-wide objects are put together: the records first, then the two
// links over them, then the send path over both. The program wires the real links
// (ProcessState), the test rigs wire recording ones; both get the same records and dispatcher.
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "protocol/Dispatcher.h"
#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"

class Profile;
class WindowSystem;
class MessageBoxes;
class Sleeper;

// The platform's services, owned by the caller: the real ones in the program, fakes in tests.
struct PlatformServices {
    Profile& profile;
    WindowSystem& windows;
    MessageBoxes& boxes;
    Sleeper& sleeper;
};

// The records every layer above shares. A base of the wiring, so they exist before the links
// and the dispatcher that hold references to them.
struct Records {
    AppSettings settings;
    DeviceIpMap map;
    ControlSession session;
    ReceiveBuffer serialRx;
    ReceiveBuffer netRx;
    int presetNumber = 1;  // 1..255, kept between openings of the extended panel
    bool panelShown = false;
    // The line monitor's rows: off, and taking nothing, while the monitor is closed.
    LineTap lineTap;
};

// Serial and Net are the two link types. Each maker is called once with the records and the
// platform's services and returns its link by value (built in place, so a link need not move).
template <class Serial, class Net>
struct Wiring : Records {
    template <class MakeSerial, class MakeNet>
    Wiring(const PlatformServices& platform, MakeSerial makeSerial, MakeNet makeNet)
        : platform(platform),
          serial(makeSerial(static_cast<Records&>(*this), platform)),
          net(makeNet(static_cast<Records&>(*this), platform)),
          dispatcher(settings, map, session, serial, net, platform.sleeper, lineTap) {}
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;

    PlatformServices platform;
    Serial serial;
    Net net;
    Dispatcher dispatcher;
};
