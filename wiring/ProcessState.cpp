#include "wiring/ProcessState.h"

#include "platform/WindowSystem.h"

ProcessState::ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                           Sleeper& sleeper, SerialOs& serialOs)
    : windows_(windows),
      serial(settings, profile, serialRx, windows, boxes, sleeper, serialOs),
      net(settings, session, netRx, windows, boxes, sleeper),
      dispatcher(settings, map, session, serial, net, sleeper) {}

ProcessState::~ProcessState() { StopLinks(); }

void ProcessState::StopLinks() {
    windows_.Shutdown();
    serial.Shutdown();
    net.Shutdown();
}
