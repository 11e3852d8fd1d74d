#pragma once
// What the joystick window calls each binding action, and the argument an action takes.
#include <span>

#include "joystick/JoystickSettings.h"

struct BindingActionName {
    BindingAction action;
    const char* text;  // UTF-8, the Russian source; translated in context "BindingActionNames"
    // The argument's upper bound (it starts at 1); 0: the action takes none.
    int argumentMax;
};

// Every action, in the order the window lists them.
std::span<const BindingActionName> BindingActionNames();

int BindingArgumentMax(BindingAction action);
