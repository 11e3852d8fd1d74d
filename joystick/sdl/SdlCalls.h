#pragma once
// SDL's functions the joystick uses, found in the library at run time: the program does not
// link SDL, so a panel without a stick never loads it (nor the ~40 libraries Debian's SDL
// brings). The types come from SDL's own declarations.
#include <SDL.h>

#include <string>

// One X(name) per function SDL_<name> that the joystick calls.
#define DRAVENT_SDL_CALLS(X) \
    X(SetHint)               \
    X(InitSubSystem)         \
    X(QuitSubSystem)         \
    X(GetError)              \
    X(JoystickEventState)    \
    X(JoystickUpdate)        \
    X(NumJoysticks)          \
    X(JoystickNameForIndex)  \
    X(JoystickOpen)          \
    X(JoystickClose)         \
    X(JoystickGetAttached)   \
    X(JoystickNumAxes)       \
    X(JoystickGetAxis)       \
    X(JoystickNumButtons)    \
    X(JoystickGetButton)     \
    X(JoystickNumHats)       \
    X(JoystickGetHat)

struct SdlCalls {
#define DRAVENT_SDL_POINTER(name) decltype(&SDL_##name) name = nullptr;
    DRAVENT_SDL_CALLS(DRAVENT_SDL_POINTER)
#undef DRAVENT_SDL_POINTER
};

// The process's SDL, loaded at the first call and kept for the process's life (SDL is one per
// process, and a test that links SDL itself gets that same library). Null when it cannot be
// loaded; why then says so in the system's words, with the library's name.
const SdlCalls* LoadSdl(std::string& why);
// The calls once LoadSdl has succeeded.
const SdlCalls& Sdl();
