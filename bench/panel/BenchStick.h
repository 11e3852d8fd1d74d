#pragma once
// What the joystick benchmarks share: SDL's virtual joystick of the tests (tests/joystick),
// read alone, and a poll the benchmark fires itself (so the poll period stays out of a
// latency).
#include "VirtualStick.h"
#include "common/Fail.h"
#include "joystick/JoystickSettings.h"
#include "ui/support/ManualTimer.h"

// The defaults, reading the virtual stick only.
inline JoystickSettings BenchStickSettings() {
    JoystickSettings settings = DefaultJoystickSettings();
    settings.deviceName = kVirtualStickName;
    return settings;
}

// Ends the benchmark with SDL's reason.
[[noreturn]] inline void StickFailed(const char* reason) { BenchFail("joystick", reason); }
