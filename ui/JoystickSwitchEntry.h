#pragma once
// The context menu's switch "Джойстик включён": checked while the joystick drive is on; a click
// turns it off or on (and the profile keeps it at once).
class CDraventDlg;
class JoystickControl;

void AddJoystickSwitchEntry(CDraventDlg& window, JoystickControl& joystick);
