#pragma once
// The configuration dialog: every control exchanges its value with AppSettings directly,
// except the addresses, mask and port: they go through the dialog's host-order working
// copies, which only "Сохранить" converts back into the live settings. Leaving any other way
// puts back every live value the dialog changed, so a cancelled edit never runs the links.
#include <QDialog>
#include <array>
#include <cstdint>

#include "model/AppSettings.h"
#include "ui/DataExchange.h"

struct DeviceIpMap;
class Dispatcher;
class Profile;
class WindowSystem;
class MessageBoxes;

// What the configuration dialog uses.
struct ConfigContext {
    AppSettings& settings;
    DeviceIpMap& map;
    Dispatcher& dispatcher;  // for the reset command
    Profile& profile;
    WindowSystem& windows;
    MessageBoxes& boxes;
};

// The dialog's working copies of IPMask, IPAddress and IPPort, in host byte order.
struct NetworkEdits {
    uint32_t ipMaskEdit = 0;
    std::array<uint32_t, kEndpointCount> ipAddressEdit{};
    int32_t ipPortEdit = 0;
    bool operator==(const NetworkEdits&) const = default;
};

class config : public QDialog {
    Q_OBJECT
public:
    // owner: the window the dialog belongs to (the main window); the dialog is its own
    // top-level window above it.
    config(const ConfigContext& context, QWidget* owner);

    // "Сохранить" and Enter: store, save, rebuild the address map, close with OK.
    void OnSaveClicked();
    // The operator chose an item of the rate list.
    void OnRateSelected();
    // Every change of the COM-port text stores every control at once.
    void OnComPortChanged();
    // Sends the reset command to the current camera; the dialog stays open.
    void OnResetClicked();
    // "Отмена", Escape and the close box: the live values go back to those at opening.
    void reject() override;

    // The working copies as the last exchange left them.
    const NetworkEdits& Edits() const { return edits_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void DoDataExchange(DataExchange& dx);
    // One exchange in either direction; false when a read refused a control.
    bool UpdateData(ExchangeDirection direction);
    void ConnectControls();

    ConfigContext context_;
    // The live settings as they were before the dialog first showed them.
    const AppSettings atOpening_;
    NetworkEdits edits_;
    // Set while an exchange runs: the changes it makes to the controls are not notifications.
    bool exchanging_ = false;
};
