#pragma once
// The joystick through SDL_Joystick: opened by its name or the first present, read for its
// state now. Needs SdlJoysticks started (SDL loaded).
#include "joystick/StickDevice.h"

struct _SDL_Joystick;

class SdlStickDevice final : public StickDevice {
public:
    SdlStickDevice() = default;
    ~SdlStickDevice() override;
    SdlStickDevice(const SdlStickDevice&) = delete;
    SdlStickDevice& operator=(const SdlStickDevice&) = delete;

    bool Open(const std::string& name) override;
    void Close() override;
    StickSnapshot Read() override;

private:
    _SDL_Joystick* joystick_ = nullptr;
    std::string name_;
};
