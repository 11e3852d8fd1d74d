#pragma once
// What the joystick window asks of the joystick drive.
#include "joystick/JoystickSettings.h"
#include "joystick/StickBackend.h"
#include "joystick/StickSnapshot.h"

class JoystickControl {
public:
    virtual ~JoystickControl() = default;
    virtual StickSnapshot Snapshot() const = 0;
    virtual const JoystickSettings& Settings() const = 0;
    // Takes effect at once; a changed device name opens that device (or the first one).
    virtual void Apply(const JoystickSettings& settings) = 0;
    // Writes the settings in effect under [Joystick].
    virtual void Save() = 0;
    // The switch "Джойстик включён": off stops a running stick motion and reads nothing.
    virtual void SetEnabled(bool enabled) = 0;
    // The window opens: the library that reads joysticks is loaded now if it was not, and a
    // joystick there is opened when the drive is on.
    virtual void Prepare() = 0;
    virtual StickBackend Backend() const = 0;
};
