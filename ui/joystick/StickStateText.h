#pragma once
// What the joystick window's heading says: the open joystick's name, or why there is none.
#include <QString>

#include "joystick/StickBackend.h"
#include "joystick/StickSnapshot.h"

QString StickStateText(const StickSnapshot& snapshot, StickBackend backend);
