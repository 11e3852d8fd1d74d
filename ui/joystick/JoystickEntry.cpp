#include "ui/joystick/JoystickEntry.h"

#include "joystick/JoystickControl.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"

JoystickWindowLookup AddJoystickEntry(CDraventDlg& window, const JoystickWindowContext& context) {
    JoystickWindowLookup joystick = window.Menu().AddWindow<JoystickWindow>(
        {QStringLiteral("Джойстик…"), {}, "JoystickWindow"}, context);
    JoystickControl& control = context.control;
    window.Menu().Add({QStringLiteral("Джойстик включён"),
                       {},
                       [&control] { return control.Settings().enabled; },
                       [&control] { control.SetEnabled(!control.Settings().enabled); }});
    return joystick;
}
