/*
 * Chooses the joystick heading: the name of an open device wins whatever the backend reports, and
 * without a device the backend's state picks the text.
 */
#include "ui/joystick/StickStateText.h"

#include <QCoreApplication>

QString StickStateText(const StickSnapshot& snapshot, StickBackend backend) {
    if (snapshot.present) return QString::fromStdString(snapshot.name);
    switch (backend) {
        case StickBackend::NotLoadable:
            return QCoreApplication::translate(
                "JoystickWindow",
                "Библиотека SDL2 не найдена или не загружается: джойстик недоступен");
        case StickBackend::NotStarted:
            return QCoreApplication::translate(
                "JoystickWindow", "Библиотека SDL2 не запустила джойстики: джойстик недоступен");
        // Neither state explains a missing device, so both fall through to the plain "not
        // connected" text.
        case StickBackend::NotLoaded:
        case StickBackend::Ready: break;
    }
    return QCoreApplication::translate("JoystickWindow", "Джойстик не подключён");
}
