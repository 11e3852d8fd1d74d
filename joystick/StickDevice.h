#pragma once
// The joystick as the drive reads it: opened by name (or the first one present), read for its
// state now. SDL implements it in the program; tests may put a fake in its place.
#include <string>

#include "joystick/StickBackend.h"
#include "joystick/StickSnapshot.h"

class StickDevice {
public:
    virtual ~StickDevice() = default;
    // Opens the joystick of that name, or the first one present when the name is empty; false
    // when there is none. A device open already is closed first.
    virtual bool Open(const std::string& name) = 0;
    virtual void Close() = 0;
    // The open joystick's state now; present is false once it has gone (and when none is open).
    virtual StickSnapshot Read() = 0;
    // Loads what reads the device now, where that waits until a device is there (the window
    // opens and wants to say whether a joystick can be read at all).
    virtual void Prepare() {}
    virtual StickBackend Backend() const { return StickBackend::Ready; }
};
