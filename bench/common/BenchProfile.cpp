/*
 * Lays down the first-run defaults and then overwrites the values a benchmark needs, so the order
 * matters: defaults written last would undo the loopback addresses.
 */
#include "common/BenchProfile.h"

#include "app/SettingsStore.h"
#include "platform/Profile.h"

void WriteBenchProfile(Profile& profile, const BenchProfile& wanted) {
    // Only the profile matters here; the record is filled and dropped.
    AppSettings defaults;
    WriteDefaultSettings(defaults, profile);
    for (int n = 1; n <= kEndpointCount; ++n) {
        profile.WriteText(kSettingsSection, NumberedName("IPAddress", n),
                          "127.0.0." + std::to_string(wanted.firstEndpoint + n - 1));
    }
    profile.WriteInt(kSettingsSection, "IPPort", wanted.port);
    profile.WriteInt(kSettingsSection, "FlagLan", 1);
    profile.WriteInt(kSettingsSection, "FlagCom", wanted.serial ? 1 : 0);
    profile.WriteInt(kSettingsSection, "ComPort", 1);
    if (wanted.serial) profile.WriteText("Ports", "COM1", wanted.serialDevice);
}
