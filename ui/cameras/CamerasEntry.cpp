/*
 * Adds the camera window's menu entries to the main window and, where IP cameras are in use, a
 * lamp on the device-number field. Both entries share one opener and so one window; the second
 * then turns it to the ONVIF page. The lookup returned gives the caller that same window.
 */
#include "ui/cameras/CamerasEntry.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "model/SelectedCamera.h"
#include "protocol/CameraRouter.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/onvif/DeviceFieldLamp.h"

CamerasWindowLookup AddCamerasEntry(CDraventDlg& window, const CamerasContext& context,
                                    SelectedCamera& selected) {
    MainWindowMenu::WindowOpener opener = window.Menu().OpenerOf(
        "CamerasWindow", [context](QWidget* owner) { return new CamerasWindow(context, owner); });
    // The cast holds because this opener's factory above makes nothing but a CamerasWindow.
    const auto lookup = [find = opener.lookup] { return static_cast<CamerasWindow*>(find()); };
    window.Menu().Add({QCoreApplication::translate("CamerasWindow", "Камеры…"),
                       QKeySequence(Qt::CTRL | Qt::Key_I),
                       {},
                       opener.open});
    if (context.ipCameras != nullptr) {
        // The same window, on its ONVIF page.
        window.Menu().Add({QCoreApplication::translate("CamerasWindow", "IP-камеры (ONVIF)…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                           {},
                           [open = opener.open, lookup] {
                               // Opening comes first: it makes the window at the first use, and
                               // the lookup needs it to exist.
                               open();
                               lookup()->ShowOnvif();
                           }});
        auto* field = Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber);
        auto* lamp = new DeviceFieldLamp(
            field, [&selected] { return int{selected.Number()}; }, *context.ipCameras,
            &context.routes);
        // The lamp follows the selection itself, not the field's text.
        const int key = selected.Observe([lamp](uint8_t, uint8_t) { lamp->Update(); });
        // Without this the selection would go on calling a deleted lamp. The selection is captured
        // by reference, so it has to outlive the lamp.
        QObject::connect(lamp, &QObject::destroyed, [&selected, key] { selected.Forget(key); });
    }
    return lookup;
}
