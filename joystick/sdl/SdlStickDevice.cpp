/*
 * Keeps at most one SDL joystick open and copies its state into a snapshot on request. Open closes
 * the previous one first, and Read refreshes SDL before it looks.
 */
#include "joystick/sdl/SdlStickDevice.h"

#include <SDL.h>

SdlStickDevice::~SdlStickDevice() { Close(); }

bool SdlStickDevice::Open(const std::string& name) {
    Close();
    // Lets SDL take in devices that came or went since it last looked.
    SDL_JoystickUpdate();
    const int count = SDL_NumJoysticks();
    for (int index = 0; index < count; ++index) {
        const char* found = SDL_JoystickNameForIndex(index);
        const std::string foundName = found != nullptr ? found : "";
        // An empty name accepts every device. Among devices with the same name the first that
        // opens is taken.
        if (!name.empty() && foundName != name) continue;
        joystick_ = SDL_JoystickOpen(index);
        if (joystick_ == nullptr) continue;  // gone meanwhile, or not ours to open
        name_ = foundName;
        return true;
    }
    return false;
}

// Can be called repeatedly: the null pointer marks the device as closed.
void SdlStickDevice::Close() {
    if (joystick_ != nullptr) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    name_.clear();
}

StickSnapshot SdlStickDevice::Read() {
    StickSnapshot state;
    if (joystick_ == nullptr) return state;
    SDL_JoystickUpdate();
    // An unplugged joystick gives an empty snapshot but keeps its handle until Close.
    if (SDL_JoystickGetAttached(joystick_) == SDL_FALSE) return state;
    state.present = true;
    state.name = name_;
    const int axes = SDL_JoystickNumAxes(joystick_);
    for (int i = 0; i < axes; ++i) state.axes.push_back(SDL_JoystickGetAxis(joystick_, i));
    const int buttons = SDL_JoystickNumButtons(joystick_);
    for (int i = 0; i < buttons; ++i)
        state.buttons.push_back(SDL_JoystickGetButton(joystick_, i) != 0);
    // Without a hat the field stays 0, no direction pressed.
    if (SDL_JoystickNumHats(joystick_) > 0) state.hat = SDL_JoystickGetHat(joystick_, 0);
    return state;
}
