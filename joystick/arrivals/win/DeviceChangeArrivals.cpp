// The device-change broadcast (DBT_DEVNODES_CHANGED) reaches every top-level window without
// registration; a native event filter hears it in the Qt event loop.
#include <windows.h>

#include <dbt.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include "joystick/arrivals/DeviceArrivals.h"

namespace {

class DeviceChangeArrivals final : public DeviceArrivals, public QAbstractNativeEventFilter {
public:
    explicit DeviceChangeArrivals(std::function<void()> changed) : changed_(std::move(changed)) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DeviceChangeArrivals() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "windows_generic_MSG") return false;
        const MSG* msg = static_cast<const MSG*>(message);
        if (msg->message == WM_DEVICECHANGE && msg->wParam == DBT_DEVNODES_CHANGED)
            AnnounceChange(changed_);
        return false;  // the window handles it as before
    }

private:
    std::function<void()> changed_;
};

}  // namespace

std::unique_ptr<DeviceArrivals> WatchDeviceArrivals(std::function<void()> changed, Log&) {
    return std::make_unique<DeviceChangeArrivals>(std::move(changed));
}
