#include "joystick/sdl/SdlJoysticks.h"

#include "joystick/sdl/SdlCalls.h"

SdlJoysticks::SdlJoysticks() {
    const SdlCalls* sdl = LoadSdl(error_);
    if (sdl == nullptr) return;
    // Hints are read at start-up: they must come before the subsystem starts.
    sdl->SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The HID layer and the raw input layer would claim CCTV keyboards for their own drivers
    // (and start device threads); the plain joystick back-ends read them as they are.
    sdl->SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    sdl->SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
    sdl->SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
    if (sdl->InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
        state_ = StickBackend::NotStarted;
        error_ = sdl->GetError();
        return;
    }
    state_ = StickBackend::Ready;
    // The drive reads the state itself: no event queue to fill.
    sdl->JoystickEventState(SDL_IGNORE);
}

SdlJoysticks::~SdlJoysticks() {
    if (Started()) Sdl().QuitSubSystem(SDL_INIT_JOYSTICK);
}
