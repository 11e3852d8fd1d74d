#include "ui/joystick/JoystickEntry.h"

#include <QPointer>
#include <memory>

#include "joystick/JoystickControl.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"
#include "ui/QtOneShotTimer.h"

JoystickWindowLookup AddJoystickEntry(CDraventDlg& window, const JoystickWindowContext& context) {
    JoystickWindowContext withTimer = context;
    if (!withTimer.makeTimer)
        withTimer.makeTimer = [] { return std::make_unique<QtOneShotTimer>(); };
    auto joystick = std::make_shared<QPointer<JoystickWindow>>();
    window.Menu().Add(
        {QStringLiteral("Джойстик…"), {}, {}, [&window, context = withTimer, joystick] {
             if (!*joystick) *joystick = new JoystickWindow(context, &window);
             (*joystick)->show();
             (*joystick)->raise();
             (*joystick)->activateWindow();
         }});
    JoystickControl& control = context.control;
    window.Menu().Add({QStringLiteral("Джойстик включён"),
                       {},
                       [&control] { return control.Settings().enabled; },
                       [&control] { control.SetEnabled(!control.Settings().enabled); }});
    return [joystick] { return joystick->data(); };
}
