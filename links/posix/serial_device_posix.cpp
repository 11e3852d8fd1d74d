/*
 * Picks the tty path for a COM number, preferring a device configured in the profile to the
 * on-board UART.
 */
#include "links/SerialDevicePath.h"

#include "platform/Profile.h"

// Without a configured device, comPort 3 gives /dev/ttyS2.
std::string SerialDevicePath(int32_t comPort, std::string_view configuredDevice) {
    if (!configuredDevice.empty()) return std::string(configuredDevice);
    // COM1 is the first on-board UART, ttyS0.
    return "/dev/ttyS" + std::to_string(comPort - 1);
}

std::string SerialDeviceFor(int32_t comPort, Profile& profile) {
    const std::string configured =
        profile.GetText(kPortsSection, "COM" + std::to_string(comPort), "");
    return SerialDevicePath(comPort, configured);
}
