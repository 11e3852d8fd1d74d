#pragma once
// The one place the process-wide objects are put together: the records first, then the two
// configured links and the camera table's lines over them, then the configured way, the routes
// of every device number and the send path over all of them. The program wires the real links
// (ProcessState), the test rigs wire recording ones; both get the same records, routes and
// dispatcher.
#include "app/CameraTableStore.h"
#include "links/TableLines.h"
#include "model/AppSettings.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "model/SelectedCamera.h"
#include "platform/TimerFactory.h"
#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"
#include "protocol/SendPath.h"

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
    // The send path's waits (a held move's renewal, a stop's look).
    TimerFactory timers;
};

// The records every layer above shares. A base of the wiring, so they exist before the links
// and the dispatcher that hold references to them.
struct Records {
    AppSettings settings;
    DeviceIpMap map;
    ControlSession session;
    // The operator's camera, over session.deviceAddress.
    SelectedCamera selected{session};
    ReceiveBuffer serialRx;
    ReceiveBuffer netRx;
    int presetNumber = 1;  // 1..255, kept between openings of the extended panel
    bool panelShown = false;
    // The line monitor's rows: off, and taking nothing, while the monitor is closed.
    LineTap lineTap;
};

// Serial and Net are the two configured link types, Lines the camera table's lines. Each maker
// is called once with the records and the platform's services and returns its object by value
// (built in place, so it need not move). The IP cameras (null: none) are made before the wiring
// and given to the routes here, once. The table is read from the profile at once.
template <class Serial, class Net, class Lines>
struct Wiring : Records {
    template <class MakeSerial, class MakeNet, class MakeLines>
    Wiring(const PlatformServices& platform, IpCameraDrives* onvif, MakeSerial makeSerial,
           MakeNet makeNet, MakeLines makeLines)
        : platform(platform),
          serial(makeSerial(static_cast<Records&>(*this), platform)),
          net(makeNet(static_cast<Records&>(*this), platform)),
          lines(makeLines(static_cast<Records&>(*this), platform)),
          sendPath(settings, map, session, serial, net, lines, platform.sleeper, lineTap, onvif,
                   platform.timers),
          routes(sendPath.routes),
          dispatcher(sendPath.dispatcher) {
        routes.SetTable(LoadCameraTable(platform.profile));
        // A change of camera stops the old one first, whichever input moves it.
        selected.Observe([this](uint8_t before, uint8_t) { dispatcher.StopMoving({before}); });
        // A VISCA camera is asked once, when it becomes the selected one: nothing polls.
        selected.Observe([this](uint8_t, uint8_t now) { routes.Selected(now); });
    }
    Wiring(const Wiring&) = delete;
    Wiring& operator=(const Wiring&) = delete;

    // How the table's rules see serial ports now: the configured "ComPort" is the panel's own.
    SerialNames TableSerialNames() { return SerialNamesOf(settings.ComPort, platform.profile); }

    PlatformServices platform;
    Serial serial;
    Net net;
    Lines lines;
    SendPath sendPath;
    CameraRouter& routes;
    Dispatcher& dispatcher;
};
