#pragma once
// The joystick's settings in the profile, section [Joystick]: loaded at start-up, written when
// the window saves them; the switch alone is written as soon as it is turned.
#include "joystick/JoystickSettings.h"

class Profile;

inline constexpr const char* kJoystickSection = "Joystick";

// A value that is absent or out of range reads as its default.
JoystickSettings LoadJoystickSettings(Profile& profile);
void SaveJoystickSettings(Profile& profile, const JoystickSettings& settings);
void SaveJoystickEnabled(Profile& profile, bool enabled);
