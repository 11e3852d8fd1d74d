#include "wiring/ProcessState.h"

#include "platform/WindowSystem.h"

ProcessState::ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                           Sleeper& sleeper, SerialOs& serialOs)
    : Wiring(
          {profile, windows, boxes, sleeper},
          [&serialOs](Records& records, const PlatformServices& platform) {
              return SerialLink(records.settings, platform.profile, records.serialRx,
                                platform.windows, platform.boxes, platform.sleeper, serialOs);
          },
          [](Records& records, const PlatformServices& platform) {
              return NetLink(records.settings, records.session, records.netRx, platform.windows,
                             platform.boxes, platform.sleeper);
          }) {}

ProcessState::~ProcessState() { StopLinks(); }

void ProcessState::StopLinks() {
    platform.windows.Shutdown();
    serial.Shutdown();
    net.Shutdown();
}
