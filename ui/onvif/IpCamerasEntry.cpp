#include "ui/onvif/IpCamerasEntry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/onvif/DeviceFieldLamp.h"

IpCamerasWindowLookup AddIpCamerasEntry(CDraventDlg& window, IpCameraControl& cameras) {
    auto ipCameras = std::make_shared<QPointer<IpCamerasWindow>>();
    window.Menu().Add({QCoreApplication::translate("IpCamerasEntry", "IP-камеры (ONVIF)…"),
                       QKeySequence(Qt::CTRL | Qt::Key_I),
                       {},
                       [&window, &cameras, ipCameras] {
                           if (!*ipCameras) *ipCameras = new IpCamerasWindow(cameras, &window);
                           (*ipCameras)->show();
                           (*ipCameras)->raise();
                           (*ipCameras)->activateWindow();
                       }});
    // The field shows the number its handler accepted or is about to restore, so the lamp
    // reads the number from it; an empty field selects no camera.
    auto* field = Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber);
    new DeviceFieldLamp(
        field, [field] { return field->text().toInt(); }, cameras);
    return [ipCameras] { return ipCameras->data(); };
}
