/*
 * Builds the starting state for panel tests: default settings, loopback endpoints and an empty
 * write log.
 */
#include "PanelRig.h"

#include "app/SettingsStore.h"

PanelRig::PanelRig() : RecordingWiring(Services(), log) {
    WriteDefaultSettings(settings, profile);
    for (int n = 0; n < kEndpointCount; ++n)
        settings.IPAddress[n] = LoopbackEndpoint(static_cast<uint8_t>(n + 1));
    for (int address = 0; address <= kMaxDeviceAddress; ++address) {
        map.entries[address] = LoopbackEndpoint(static_cast<uint8_t>(address));
    }
    LogSleepsTo(sleeper, log);
    // Last, so that writes made during setup are not counted as the test's own.
    profile.ClearWriteLog();
}
