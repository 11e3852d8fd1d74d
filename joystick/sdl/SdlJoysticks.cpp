#include "joystick/sdl/SdlJoysticks.h"

#include <SDL.h>

SdlJoysticks::SdlJoysticks() {
    // Hints are read at start-up: they must come before the subsystem starts.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The HID layer and the raw input layer would claim CCTV keyboards for their own drivers
    // (and start device threads); the plain joystick back-ends read them as they are.
    SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_RAWINPUT, "0");
    SDL_SetHint(SDL_HINT_JOYSTICK_THREAD, "0");
    started_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    // The drive reads the state itself: no event queue to fill.
    if (started_) SDL_JoystickEventState(SDL_IGNORE);
}

SdlJoysticks::~SdlJoysticks() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

const char* SdlJoysticks::Error() const { return SDL_GetError(); }
