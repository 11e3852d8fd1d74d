#include "ui/onvif/IpCamerasEntry.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/onvif/DeviceFieldLamp.h"

IpCamerasWindowLookup AddIpCamerasEntry(CDraventDlg& window,
                                        const IpCamerasWindowContext& context) {
    IpCamerasWindowLookup ipCameras = window.Menu().AddWindow<IpCamerasWindow>(
        {QCoreApplication::translate("IpCamerasEntry", "IP-камеры (ONVIF)…"),
         QKeySequence(Qt::CTRL | Qt::Key_I), "IpCamerasWindow"},
        context);
    IpCameraControl& cameras = context.cameras;
    // The field shows the number its handler accepted or is about to restore, so the lamp
    // reads the number from it; an empty field selects no camera.
    auto* field = Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber);
    new DeviceFieldLamp(
        field, [field] { return field->text().toInt(); }, cameras);
    return ipCameras;
}
