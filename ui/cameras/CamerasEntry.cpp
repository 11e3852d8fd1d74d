#include "ui/cameras/CamerasEntry.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <memory>

#include "model/SelectedCamera.h"
#include "protocol/CameraRouter.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/onvif/DeviceFieldLamp.h"

CamerasWindowLookup AddCamerasEntry(CDraventDlg& window, const CamerasContext& context,
                                    SelectedCamera& selected) {
    auto cameras = std::make_shared<QPointer<CamerasWindow>>();
    const auto open = [&window, context, cameras](bool onvif) {
        if (!*cameras) *cameras = new CamerasWindow(context, &window);
        if (onvif) (*cameras)->ShowOnvif();
        (*cameras)->show();
        (*cameras)->raise();
        (*cameras)->activateWindow();
    };
    window.Menu().Add({QCoreApplication::translate("CamerasWindow", "Камеры…"),
                       QKeySequence(Qt::CTRL | Qt::Key_I),
                       {},
                       [open] { open(false); }});
    if (context.ipCameras != nullptr) {
        window.Menu().Add({QStringLiteral("IP-камеры (ONVIF)…"),
                           QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I),
                           {},
                           [open] { open(true); }});
        auto* field = Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber);
        auto* lamp = new DeviceFieldLamp(
            field, [&selected] { return int{selected.Number()}; }, *context.ipCameras,
            &context.routes);
        // The lamp follows the selection itself, not the field's text.
        const int key = selected.Observe([lamp](uint8_t, uint8_t) { lamp->Update(); });
        QObject::connect(lamp, &QObject::destroyed, [&selected, key] { selected.Forget(key); });
    }
    return [cameras] { return cameras->data(); };
}
