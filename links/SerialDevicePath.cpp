/*
 * Reads the profile's entry for a COM port and lets SerialDevicePath choose the device.
 */
#include "links/SerialDevicePath.h"

#include "platform/Profile.h"

std::string SerialDeviceFor(int32_t comPort, Profile& profile) {
    const std::string configured =
        profile.GetText(kPortsSection, "COM" + std::to_string(comPort), "");
    return SerialDevicePath(comPort, configured);
}
