#pragma once
// The send path over given links: the configured way, the routes of every device number, and
// the dispatcher over them, built in that order. The wiring builds one; a rig that times a line
// (the joystick's sweep) builds one over its own links. onvif: the IP cameras (null: none).
#include "protocol/CameraRouter.h"
#include "protocol/ConfiguredLine.h"
#include "protocol/Dispatcher.h"
#include "protocol/PelcoDrive.h"

struct SendPath {
    SendPath(AppSettings& settings, DeviceIpMap& map, ControlSession& session,
             SerialChannel& serial, NetChannel& net, FrameLines& lines, Sleeper& sleeper,
             LineTap& tap, IpCameraDrives* onvif = nullptr, const TimerFactory& timers = {})
        : configuredLine(settings, map, session, serial, net, tap),
          configuredDrive(configuredLine, sleeper),
          routes(configuredLine, configuredDrive, lines, tap, sleeper, onvif, timers),
          dispatcher(session, configuredLine, configuredDrive, routes) {}
    SendPath(const SendPath&) = delete;
    SendPath& operator=(const SendPath&) = delete;

    ConfiguredLine configuredLine;
    ConfiguredPelcoDrive configuredDrive;
    CameraRouter routes;
    Dispatcher dispatcher;
};
