#pragma once
// How the desktop delivers a key held past its repeat delay, as far as the panel can tell.

enum class KeyRepeat {
    // Further presses and no release until the key goes up (Windows, Wayland, X with
    // detectable auto-repeat granted): a press of a key already held only repeats it.
    Presses,
    // A release and a press on every repeat (X without detectable auto-repeat, XWayland): a
    // release is real only when no press of the key follows it at once.
    ReleasePressPairs,
};

// The X server's answer to the request for detectable auto-repeat.
enum class AutoRepeatAnswer { NotX11, Granted, Refused };

// onXWayland: the X server belongs to a Wayland session, whose repeats come as pairs
// whatever it answered.
KeyRepeat KeyRepeatOf(AutoRepeatAnswer answer, bool onXWayland);
