#include "wiring/ProcessState.h"

#include "platform/WindowSystem.h"

ProcessState::ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                           Sleeper& sleeper, SerialOs& serialOs, Log& log)
    : windows_(windows),
      serial(settings, profile, serialRx, windows, boxes, sleeper, serialOs, log),
      net(settings, session, netRx, windows, boxes, sleeper, log),
      dispatcher(settings, map, session, serial, net, sleeper) {}

ProcessState::~ProcessState() { StopLinks(); }

void ProcessState::StopLinks() {
    windows_.Shutdown();
    serial.Shutdown();
    net.Shutdown();
}
