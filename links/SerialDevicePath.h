#pragma once
// Which device "ComPort" n names on this system.
#include <cstdint>
#include <string>
#include <string_view>

class Profile;

// The configured device when there is one (e.g. /dev/ttyUSB0), else the system's own name for
// COM port n: /dev/ttyS<n-1> on Linux, \\.\COM<n> on Windows.
std::string SerialDevicePath(int32_t comPort, std::string_view configuredDevice);

// The device of COM port n, configured by the text value "COM<n>" of profile section "Ports".
std::string SerialDeviceFor(int32_t comPort, Profile& profile);
