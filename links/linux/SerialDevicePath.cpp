#include "links/SerialDevicePath.h"

std::string SerialDevicePath(int32_t comPort, std::string_view configuredDevice) {
    if (!configuredDevice.empty()) return std::string(configuredDevice);
    // COM1 is the first on-board UART, ttyS0.
    return "/dev/ttyS" + std::to_string(comPort - 1);
}
