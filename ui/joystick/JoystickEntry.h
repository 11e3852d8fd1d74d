#pragma once
// The main window's way to the joystick: the context menu entries "Джойстик…", which opens the
// window (made at the first use, owned by the main window), and the checkable "Джойстик
// включён", the same switch as the window's.
#include "ui/joystick/JoystickWindow.h"

class CDraventDlg;

// The window while it exists, else nullptr.
using JoystickWindowLookup = std::function<JoystickWindow*()>;
// The window's refresh waits on makeTimer's timers; empty: the program's own (a Qt timer).
JoystickWindowLookup AddJoystickEntry(CDraventDlg& window, JoystickControl& control,
                                      JoystickTimerMaker makeTimer = {});
