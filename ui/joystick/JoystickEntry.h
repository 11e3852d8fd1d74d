#pragma once
// The main window's way to the joystick: the context menu entries "Джойстик…", which opens the
// window (MainWindowMenu::AddWindow), and the checkable "Джойстик включён", the same switch as
// the window's.
#include "ui/joystick/JoystickWindow.h"

class CDraventDlg;

// The window while it exists, else nullptr.
using JoystickWindowLookup = std::function<JoystickWindow*()>;
JoystickWindowLookup AddJoystickEntry(CDraventDlg& window, const JoystickWindowContext& context);
