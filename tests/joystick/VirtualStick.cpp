#include "VirtualStick.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

int IndexOfVirtualStick() {
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        const char* name = SDL_JoystickNameForIndex(index);
        if (SDL_JoystickIsVirtual(index) && name != nullptr &&
            name == std::string(kVirtualStickName))
            return index;
    }
    return -1;
}

}  // namespace

VirtualStick::VirtualStick() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 3;
    desc.nbuttons = 12;
    desc.nhats = 1;
    desc.name = kVirtualStickName;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    // The values are set through a handle of the test's own.
    handle_ = SDL_JoystickOpen(index);
    EXPECT_NE(handle_, nullptr) << SDL_GetError();
}

VirtualStick::~VirtualStick() { Detach(); }

void VirtualStick::Axis(int axis, int16_t value) {
    EXPECT_EQ(SDL_JoystickSetVirtualAxis(handle_, axis, value), 0) << SDL_GetError();
}

void VirtualStick::Button(int button, bool pressed) {
    EXPECT_EQ(SDL_JoystickSetVirtualButton(handle_, button, pressed ? 1 : 0), 0) << SDL_GetError();
}

void VirtualStick::Hat(uint8_t bits) {
    EXPECT_EQ(SDL_JoystickSetVirtualHat(handle_, 0, bits), 0) << SDL_GetError();
}

void VirtualStick::Detach() {
    if (handle_ == nullptr) return;
    const int index = IndexOfVirtualStick();
    EXPECT_GE(index, 0);
    EXPECT_EQ(SDL_JoystickDetachVirtual(index), 0) << SDL_GetError();
    SDL_JoystickClose(handle_);
    handle_ = nullptr;
}
