#include "links/SerialDevicePath.h"

std::string SerialDevicePath(int32_t comPort, std::string_view configuredDevice) {
    if (!configuredDevice.empty()) return std::string(configuredDevice);
    // The device namespace reaches every port, also COM10 and above.
    return "\\\\.\\COM" + std::to_string(comPort);
}
