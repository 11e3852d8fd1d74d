/*
 * Adds a checkable menu entry without a shortcut that shows and flips the joystick's enabled
 * setting; its callbacks keep a reference, so the joystick must outlive them.
 */
#include "ui/JoystickSwitchEntry.h"

#include "joystick/JoystickControl.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

void AddJoystickSwitchEntry(CDraventDlg& window, JoystickControl& joystick) {
    window.Menu().Add({QStringLiteral("Джойстик включён"),
                       {},
                       [&joystick] { return joystick.Settings().enabled; },
                       [&joystick] { joystick.SetEnabled(!joystick.Settings().enabled); }});
}
