/*
 * Holds at most one SDL joystick: Open picks it, Read copies its present state, Close lets it go.
 * Calls go through Sdl(), so SDL must have started before Open.
 */
#include "joystick/sdl/SdlStickDevice.h"

#include "joystick/sdl/SdlCalls.h"

SdlStickDevice::~SdlStickDevice() { Close(); }

bool SdlStickDevice::Open(const std::string& name) {
    Close();
    const SdlCalls& sdl = Sdl();
    // Lets SDL take in devices that came or went since it last looked.
    sdl.JoystickUpdate();
    const int count = sdl.NumJoysticks();
    for (int index = 0; index < count; ++index) {
        const char* found = sdl.JoystickNameForIndex(index);
        const std::string foundName = found != nullptr ? found : "";
        // An empty name matches every device, so the first one that opens is taken.
        if (!name.empty() && foundName != name) continue;
        joystick_ = sdl.JoystickOpen(index);
        if (joystick_ == nullptr) continue;  // gone meanwhile, or not ours to open
        name_ = foundName;
        return true;
    }
    return false;
}

void SdlStickDevice::Close() {
    // The null test also keeps the destructor from loading SDL through Sdl() when no joystick was
    // ever opened.
    if (joystick_ != nullptr) Sdl().JoystickClose(joystick_);
    joystick_ = nullptr;
    name_.clear();
}

StickSnapshot SdlStickDevice::Read() {
    StickSnapshot state;
    if (joystick_ == nullptr) return state;
    const SdlCalls& sdl = Sdl();
    sdl.JoystickUpdate();
    // An unplugged stick gives the empty snapshot, but joystick_ stays held until Close.
    if (sdl.JoystickGetAttached(joystick_) == SDL_FALSE) return state;
    state.present = true;
    state.name = name_;
    const int axes = sdl.JoystickNumAxes(joystick_);
    for (int i = 0; i < axes; ++i) state.axes.push_back(sdl.JoystickGetAxis(joystick_, i));
    const int buttons = sdl.JoystickNumButtons(joystick_);
    for (int i = 0; i < buttons; ++i)
        state.buttons.push_back(sdl.JoystickGetButton(joystick_, i) != 0);
    if (sdl.JoystickNumHats(joystick_) > 0) state.hat = sdl.JoystickGetHat(joystick_, 0);
    return state;
}
