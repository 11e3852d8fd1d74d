// What SDL's Linux joystick back-end makes of the simulated stick: prints one line for each
// joystick event, so a test can compare them with what it wrote into the device. Runs until it
// is ended; the first line, "ready N", says SDL is up with N joysticks present.
#include <SDL.h>
#include <stdio.h>

static void PrintAdded(int index) {
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    if (stick == NULL) {
        printf("cannot open joystick %d: %s\n", index, SDL_GetError());
        return;
    }
    printf("added %s: %d axes, %d buttons, %d hats\n", SDL_JoystickName(stick),
           SDL_JoystickNumAxes(stick), SDL_JoystickNumButtons(stick), SDL_JoystickNumHats(stick));
}

static void PrintRemoved(SDL_JoystickID id) {
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(id);
    if (stick != NULL) {
        SDL_JoystickClose(stick);
    }
    printf("removed\n");
}

int main(void) {
    setvbuf(stdout, NULL, _IOLBF, 0);
    // The test's terminal is rarely focused; the panel asks for the same.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_Init(SDL_INIT_JOYSTICK) != 0) {
        fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    printf("ready %d\n", SDL_NumJoysticks());
    SDL_Event event;
    while (SDL_WaitEvent(&event)) {
        switch (event.type) {
            case SDL_JOYDEVICEADDED: PrintAdded(event.jdevice.which); break;
            case SDL_JOYDEVICEREMOVED: PrintRemoved(event.jdevice.which); break;
            case SDL_JOYAXISMOTION:
                printf("axis %d %d\n", event.jaxis.axis, event.jaxis.value);
                break;
            case SDL_JOYHATMOTION: printf("hat %d %d\n", event.jhat.hat, event.jhat.value); break;
            case SDL_JOYBUTTONDOWN:
            case SDL_JOYBUTTONUP:
                printf("button %d %d\n", event.jbutton.button, event.jbutton.state);
                break;
            default: break;
        }
    }
    fprintf(stderr, "SDL_WaitEvent: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
}
