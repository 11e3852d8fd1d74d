/*
 * Adds the joystick's two entries to the main window's menu and returns the lookup for its window.
 */
#include "ui/joystick/JoystickEntry.h"

#include <QCoreApplication>

#include "joystick/JoystickControl.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

JoystickWindowLookup AddJoystickEntry(CDraventDlg& window, const JoystickWindowContext& context) {
    JoystickWindowLookup joystick = window.Menu().AddWindow<JoystickWindow>(
        {QCoreApplication::translate("JoystickEntry", "Джойстик…"), {}, "JoystickWindow"}, context);
    // The lambdas below keep a reference to the control itself, so it must outlive the menu entry;
    // they read the setting anew at each call.
    JoystickControl& control = context.control;
    window.Menu().Add({QCoreApplication::translate("JoystickEntry", "Джойстик включён"),
                       {},
                       [&control] { return control.Settings().enabled; },
                       [&control] { control.SetEnabled(!control.Settings().enabled); }});
    return joystick;
}
