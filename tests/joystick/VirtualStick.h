#pragma once
// A joystick made by SDL's own virtual driver: three axes, twelve buttons, one hat. SDL's code
// carries each value set here to the state the drive reads at its next poll.
#include <cstdint>
#include <string>

struct _SDL_Joystick;

inline constexpr const char* kVirtualStickName = "Dravent test stick";

class VirtualStick {
public:
    VirtualStick();
    ~VirtualStick();
    VirtualStick(const VirtualStick&) = delete;
    VirtualStick& operator=(const VirtualStick&) = delete;

    void Axis(int axis, int16_t value);
    void Button(int button, bool pressed);
    void Hat(uint8_t bits);
    // Unplugged: SDL forgets the device.
    void Detach();

private:
    _SDL_Joystick* handle_ = nullptr;
};
