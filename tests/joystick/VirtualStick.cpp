/*
 * Attaches a virtual joystick to SDL, sets its inputs through an open handle and detaches it
 * again, reporting each refused step through the caller's function.
 */
#include "VirtualStick.h"

#include <SDL.h>

#include <string>
#include <utility>

namespace {

int IndexOfVirtualStick() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        // The null test must come before the comparison, which would read through the pointer.
        if (SDL_JoystickIsVirtual(index) && name != nullptr &&
            name == std::string(kVirtualStickName))
            return index;
    }
    return -1;
}

}  // namespace

VirtualStick::VirtualStick(std::function<void(const char*)> fail) : fail_(std::move(fail)) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.naxes = 3;
    desc.nbuttons = 12;
    desc.nhats = 1;
    desc.name = kVirtualStickName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    Check(index >= 0);
    // The values are set through a handle of its own.
    if (index >= 0) handle_ = SDL_JoystickOpen(index);
    Check(handle_ != nullptr);
}

VirtualStick::~VirtualStick() { Detach(); }

void VirtualStick::Axis(int axis, int16_t value) {
    Check(SDL_JoystickSetVirtualAxis(handle_, axis, value) == 0);
}

void VirtualStick::Button(int button, bool pressed) {
    Check(SDL_JoystickSetVirtualButton(handle_, button, pressed ? 1 : 0) == 0);
}

void VirtualStick::Hat(uint8_t bits) { Check(SDL_JoystickSetVirtualHat(handle_, 0, bits) == 0); }

void VirtualStick::Detach() {
    // Makes a second call harmless: the destructor calls this again after an explicit Detach.
    if (handle_ == nullptr) return;
    // Looked up afresh, since device indexes can shift as joysticks come and go. An index of -1 is
    // reported without calling the detach.
    const int index = IndexOfVirtualStick();
    Check(index >= 0 && SDL_JoystickDetachVirtual(index) == 0);
    SDL_JoystickClose(handle_);
    handle_ = nullptr;
}

void VirtualStick::Check(bool succeeded) {
    // Execution goes on after fail_ returns. It can also run from the destructor, where an
    // exception would end the program.
    if (!succeeded) fail_(SDL_GetError());
}
