#include "ui/joystick/JoystickEntry.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

#include "joystick/JoystickControl.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"
#include "ui/QtOneShotTimer.h"

JoystickWindowLookup AddJoystickEntry(CDraventDlg& window, JoystickControl& control,
                                      JoystickTimerMaker makeTimer) {
    if (!makeTimer) makeTimer = [] { return std::make_unique<QtOneShotTimer>(); };
    auto joystick = std::make_shared<QPointer<JoystickWindow>>();
    const JoystickWindowContext context{control, std::move(makeTimer)};
    window.Menu().Add({QCoreApplication::translate("JoystickEntry", "Джойстик…"),
                       {},
                       {},
                       [&window, context, joystick] {
                           if (!*joystick) *joystick = new JoystickWindow(context, &window);
                           (*joystick)->show();
                           (*joystick)->raise();
                           (*joystick)->activateWindow();
                       }});
    window.Menu().Add({QCoreApplication::translate("JoystickEntry", "Джойстик включён"),
                       {},
                       [&control] { return control.Settings().enabled; },
                       [&control] { control.SetEnabled(!control.Settings().enabled); }});
    return [joystick] { return joystick->data(); };
}
