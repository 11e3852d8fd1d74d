#pragma once
// A joystick made by SDL's own virtual driver: three axes, twelve buttons, one hat. SDL's code
// carries each value set here to the state the drive reads at its next poll. The tests and the
// benchmarks use it alike; each says what a failure does.
#include <cstdint>
#include <functional>

struct _SDL_Joystick;

inline constexpr const char* kVirtualStickName = "Dravent test stick";

class VirtualStick {
public:
    // fail is called with SDL's reason when SDL refuses a step.
    explicit VirtualStick(std::function<void(const char*)> fail);
    ~VirtualStick();
    VirtualStick(const VirtualStick&) = delete;
    VirtualStick& operator=(const VirtualStick&) = delete;

    void Axis(int axis, int16_t value);
    void Button(int button, bool pressed);
    void Hat(uint8_t bits);
    // Unplugged: SDL forgets the device.
    void Detach();

private:
    // Reports SDL's reason unless the step succeeded.
    void Check(bool succeeded);

    std::function<void(const char*)> fail_;
    _SDL_Joystick* handle_ = nullptr;
};
