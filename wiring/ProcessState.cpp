#include "wiring/ProcessState.h"

#include "platform/WindowSystem.h"

ProcessState::ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                           Sleeper& sleeper, SerialOs& serialOs, Log& log)
    : Wiring(
          {profile, windows, boxes, sleeper},
          [&serialOs, &log](Records& records, const PlatformServices& platform) {
              return SerialLink(records.settings, platform.profile, records.serialRx,
                                platform.windows, platform.boxes, platform.sleeper, serialOs, log);
          },
          [&log](Records& records, const PlatformServices& platform) {
              return NetLink(records.settings, records.session, records.netRx, platform.windows,
                             platform.boxes, platform.sleeper, log);
          }) {}

ProcessState::~ProcessState() { StopLinks(); }

void ProcessState::StopLinks() {
    platform.windows.Shutdown();
    serial.Shutdown();
    net.Shutdown();
}
