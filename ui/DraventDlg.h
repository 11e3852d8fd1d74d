#pragma once
// The main control window "Vostrel": the pan/tilt pad, zoom and focus, speed, device number,
// AUX and camera menu, configuration, exit, and the extended panel beside it.
//
// Run it modally with exec(): QDialog::Accepted when the operator left through "Выход" (or
// Enter), QDialog::Rejected through Escape. Only the first sets settings.exitHue.
#include <QPointer>
#include <functional>

#include "platform/WindowSystem.h"
#include "protocol/Inbound.h"
#include "ui/DataExchange.h"
#include "ui/ExtWindowDlg.h"
#include "ui/Translucent.h"

struct AppSettings;
struct ControlSession;
class SelectedCamera;
class CameraInput;
class MainWindowMenu;
class ReceiveBuffer;
class FrameLines;
class Profile;

// What the main window uses.
struct MainWindowContext {
    AppSettings& settings;
    ControlSession& session;
    SelectedCamera& selected;  // the device-number field shows and edits it
    ReceiveBuffer& serialRx;
    ReceiveBuffer& netRx;
    FrameLines& tableLines;  // the camera table's serial lines hand their data over here
    Dispatcher& dispatcher;
    CameraInput& input;  // the operator's motions and their stops
    Profile& profile;
    WindowSystem& windows;
    MessageBoxes& boxes;
    ExtWindowContext panel;  // handed to each opening of the extended panel
};

class CDraventDlg : public CTranslucent, public MessageTarget {
    Q_OBJECT

public:
    // Runs the configuration dialog modally, owned by the window it is given.
    using ConfigDialogRunner = std::function<void(QWidget* owner)>;

    CDraventDlg(const MainWindowContext& context, ConfigDialogRunner runConfigDialog);

    // WM_PTZ_COMMAND, WM_SERIAL_DATA, WM_NET_DATA and WM_TABLE_LINE_DATA; always 0.
    intptr_t HandleMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) override;

    int Speed() const { return speed_; }
    // Writes the number into the device number field, as if typed: the field's handler takes
    // it (the camera, its endpoint and the network set-up follow). The same number does nothing.
    void SelectDevice(int number);
    const ReplyValues& Replies() const { return replies_; }
    // The extended panel while it is open.
    ExtWindowDlg* Panel() const { return panel_; }
    // The context menu, where the windows beyond the panel's own add their entries.
    MainWindowMenu& Menu() { return *menu_; }
    // The name of a typed preset number, shown by every extended panel opened from now on.
    void ShowPresetNames(PresetNameLookup names) { context_.panel.presetName = std::move(names); }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void OnInitDialog();
    void ConnectControls();
    bool DoDataExchange(ExchangeDirection direction);

    void OnSpeedSlider();
    void OnDeviceNumberChanged();
    void OnAuxSelected();
    void OnExit();
    void OnOpenPanel();

    MainWindowContext context_;
    ConfigDialogRunner runConfigDialog_;
    bool initialised_ = false;
    int32_t speed_ = 49;
    int32_t sliderPosition_ = 51;
    int32_t deviceNumber_ = 1;
    ReplyValues replies_;
    int32_t auxIndex_ = 0;
    QPointer<ExtWindowDlg> panel_;
    MainWindowMenu* menu_;
};
