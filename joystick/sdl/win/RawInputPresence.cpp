#include <windows.h>

#include <vector>

#include "joystick/sdl/StickPresence.h"

namespace {

// HID usages on the generic desktop page (0x01) that SDL reads as joysticks.
constexpr USHORT kGenericDesktop = 0x01;
constexpr USHORT kJoystick = 0x04;
constexpr USHORT kGamePad = 0x05;
constexpr USHORT kMultiAxis = 0x08;

bool IsStick(HANDLE device) {
    RID_DEVICE_INFO info{};
    info.cbSize = sizeof info;
    UINT size = sizeof info;
    if (GetRawInputDeviceInfoW(device, RIDI_DEVICEINFO, &info, &size) == static_cast<UINT>(-1))
        return false;
    if (info.dwType != RIM_TYPEHID || info.hid.usUsagePage != kGenericDesktop) return false;
    const USHORT usage = info.hid.usUsage;
    return usage == kJoystick || usage == kGamePad || usage == kMultiAxis;
}

}  // namespace

bool AnyStickPresent() {
    UINT count = 0;
    if (GetRawInputDeviceList(nullptr, &count, sizeof(RAWINPUTDEVICELIST)) != 0) return false;
    std::vector<RAWINPUTDEVICELIST> devices(count);
    // Devices that came between the two calls are seen at the next arrival.
    const UINT listed =
        count == 0 ? 0 : GetRawInputDeviceList(devices.data(), &count, sizeof(RAWINPUTDEVICELIST));
    if (listed == static_cast<UINT>(-1)) return false;
    for (UINT i = 0; i < listed; ++i) {
        if (IsStick(devices[i].hDevice)) return true;
    }
    return false;
}
