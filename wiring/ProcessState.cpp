/*
 * Gives the base wiring three makers, which it calls once each, in the order serial, net, lines,
 * while it is being constructed. All three share the caller's log, and the results then live in
 * the base until StopLinks shuts them down.
 */
#include "wiring/ProcessState.h"

#include "platform/WindowSystem.h"

ProcessState::ProcessState(Profile& profile, WindowSystem& windows, MessageBoxes& boxes,
                           LinkFaultSink& faults, Sleeper& sleeper, SerialOs& serialOs, Log& log,
                           IpCameraDrives* onvif, TimerFactory timers)
    : Wiring(
          {profile, windows, boxes, sleeper, std::move(timers)}, onvif,
          [&faults, &serialOs, &log](Records& records, const PlatformServices& platform) {
              return SerialLink(records.settings, platform.profile, records.serialRx,
                                platform.windows, faults, platform.sleeper, serialOs, log);
          },
          [&faults, &log](Records& records, const PlatformServices& platform) {
              return NetLink(records.settings, records.session, records.netRx, platform.windows,
                             faults, platform.sleeper, log);
          },
          [&serialOs, &log](Records& records, const PlatformServices& platform) {
              // No table line opens the configured "ComPort", whatever it is now.
              return TableLines(platform.profile, platform.windows, platform.sleeper, serialOs, log,
                                records.lineTap, [&records] { return records.settings.ComPort; });
          }) {
    // Done in the body because the links exist only once the base is built; the table's lines
    // already got this tap from their maker.
    serial.TapInto(lineTap);
    net.TapInto(lineTap);
}

// The body runs before the base destroys the links and the records they refer to.
ProcessState::~ProcessState() { StopLinks(); }

void ProcessState::StopLinks() {
    // Has to come first: a reader still waiting on the UI thread could not end, and joining it
    // would hang.
    platform.windows.Shutdown();
    serial.Shutdown();
    net.Shutdown();
    lines.Shutdown();
}
