#pragma once
// The program's joystick: SDL is loaded and started only when a joystick is to be opened and
// the system has a device that may be one (AnyStickPresent), or when the window asks
// (Prepare); until then nothing of SDL is in the process. A library that cannot be loaded or
// started is a state (Backend), logged once with the system's reason.
#include <functional>
#include <optional>

#include "joystick/StickDevice.h"
#include "joystick/sdl/SdlJoysticks.h"
#include "joystick/sdl/SdlStickDevice.h"

class Log;

class OnDemandSdlStick final : public StickDevice {
public:
    // present: whether a device that may be a joystick is there (AnyStickPresent in the
    // program).
    OnDemandSdlStick(Log& log, std::function<bool()> present);

    bool Open(const std::string& name) override;
    void Close() override { device_.Close(); }
    StickSnapshot Read() override { return device_.Read(); }
    void Prepare() override { Start(); }
    StickBackend Backend() const override;

private:
    // Loads and starts SDL the first time; true when it runs.
    bool Start();

    Log& log_;
    std::function<bool()> present_;
    // Before the device: SDL quits after the device has closed its joystick.
    std::optional<SdlJoysticks> sdl_;
    SdlStickDevice device_;
};
