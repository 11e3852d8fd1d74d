#pragma once
// Whether the library that reads joysticks is there. It is loaded only when a joystick is to be
// read (the drive switched on and a device present) or the joystick window opens, so a panel
// without a stick never loads it; a missing library is a state the window shows, not a failure.
enum class StickBackend {
    NotLoaded,    // not needed yet
    Ready,        // loaded and started
    NotLoadable,  // the library is missing or cannot be loaded
    NotStarted,   // loaded, but its joystick subsystem did not start
};
