#include "ui/DraventDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QSlider>

#include "app/SettingsStore.h"
#include "platform/Messages.h"
#include "protocol/Dispatch.h"
#include "res/DialogTemplates.h"
#include "ui/DialogBuilder.h"
#include "ui/ExtWindowDlg.h"
#include "ui/Icons.h"
#include "ui/KeyboardDrive.h"
#include "ui/PtzButton.h"
#include "ui/TemplateWindow.h"

namespace {
constexpr int kApplicationIcon = 132;
constexpr int kPanelStartLevel = 50;

// The twelve buttons that move the camera while held.
constexpr int kMotionButtons[] = {1029, 1031, 1032, 1033, 1034, 1035,
                                  1036, 1037, 1040, 1041, 1042, 1043};
}  // namespace

CDraventDlg::CDraventDlg(PanelContext& context, ConfigDialogRunner runConfigDialog)
    : CTranslucent(context.settings.Hue),
      context(context),
      runConfigDialog(std::move(runConfigDialog)) {
    BuildPanelWindow(this, kMainWindowTemplate, context.windows);
    setWindowIcon(IconByNumber(kApplicationIcon));
}

// Once, when the window is first shown and before it is drawn.
void CDraventDlg::showEvent(QShowEvent* event) {
    CTranslucent::showEvent(event);
    if (initialised) return;
    initialised = true;
    OnInitDialog();
}

void CDraventDlg::OnInitDialog() {
    DoDataExchange(ExchangeDirection::Write);
    move(context.settings.Left, context.settings.Top);
    context.dispatcher.SelectEndpointOfDevice();
    AssignButtonIcons(this, {{1045, 185, 185},
                             {1103, 189, 189},
                             {1, 190, 190},
                             {1029, 172, 171},
                             {1031, 174, 168},
                             {1033, 175, 169},
                             {1032, 173, 170},
                             {1035, 184, 179},
                             {1037, 183, 177},
                             {1034, 182, 178},
                             {1036, 181, 180},
                             {1040, 153, 152},
                             {1041, 154, 155},
                             {1042, 156, 157},
                             {1043, 160, 161}});
    Control<CPtzButton>(this, 1)->SetFlatLook(false);
    Control<CPtzButton>(this, 1103)->SetFlatLook(false);
    // Only now: the first exchange fills the controls one by one, and a handler run halfway
    // would read the ones not yet filled.
    ConnectControls();
    DriveFromKeyboard(this, context.windows, context.dispatcher);
    KeyboardDrive::NameKeysOnButtons(this);
    context.dispatcher.StartLinks();
    DoDataExchange(ExchangeDirection::Write);
    Control<QWidget>(this, 1)->setFocus(Qt::OtherFocusReason);
}

void CDraventDlg::ConnectControls() {
    // The stop belongs to the end of the press, wherever the pointer is by then.
    for (int id : kMotionButtons)
        connect(Control<CPtzButton>(this, id), &CPtzButton::holdEnded, this,
                [this] { context.dispatcher.Stop(); });
    connect(Control<QSlider>(this, 1038), &QSlider::valueChanged, this,
            &CDraventDlg::OnSpeedSlider);
    connect(Control<QLineEdit>(this, 1044), &QLineEdit::textChanged, this,
            &CDraventDlg::OnDeviceNumberChanged);
    connect(Control<QComboBox>(this, 1082), &QComboBox::currentIndexChanged, this,
            &CDraventDlg::OnAuxSelected);

    Dispatcher& dispatcher = context.dispatcher;
    OnClicked(this, 1005,
              [this, &dispatcher] { dispatcher.RunAction(Action::AuxOn, auxIndex + 1); });
    OnClicked(this, 1083,
              [this, &dispatcher] { dispatcher.RunAction(Action::AuxOff, auxIndex + 1); });
    OnClicked(this, 1084, [&dispatcher] { dispatcher.RunAction(Action::CameraMenu); });
    OnClicked(this, 1085, [&dispatcher] { dispatcher.RunAction(Action::CameraMenu); });
    OnClicked(this, 1103,
              [this, &dispatcher] { dispatcher.Reconfigure([this] { runConfigDialog(this); }); });
    OnClicked(this, 1, [this] { OnExit(); });
    OnClicked(this, 1153, [this] { showMinimized(); });
    OnClicked(this, 1120, [this] { OnOpenPanel(); });
}

bool CDraventDlg::DoDataExchange(ExchangeDirection direction) {
    DataExchange exchange(this, direction, context.boxes);
    exchange.Int(1039, speed);
    exchange.Int(1044, deviceNumber);
    exchange.Slider(1038, sliderPosition);
    exchange.ComboIndex(1082, auxIndex);
    return exchange.ok();
}

intptr_t CDraventDlg::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t) {
    switch (message) {
        case WM_PTZ_COMMAND:
            // Buttons without a motion ("About", the panel's preset buttons) send 0.
            if (const Motion motion = MotionForCommandBit(wParam); motion != Motion::None)
                context.dispatcher.StartMotion(motion, speed);
            break;
        case WM_SERIAL_DATA:
            HandleSerialData(context.serialRx, context.settings, context.dispatcher, replies);
            break;
        case WM_NET_DATA: HandleNetData(context.netRx, replies); break;
        default: return 0;
    }
    DoDataExchange(ExchangeDirection::Write);
    return 0;
}

void CDraventDlg::OnExit() {
    SaveWindowPosition(context.profile, context.windows);
    context.settings.exitHue = AlphaLevel();
    if (DoDataExchange(ExchangeDirection::Read)) accept();
}

void CDraventDlg::OnOpenPanel() {
    if (context.panelShown) return;
    context.panelShown = true;
    panel = new ExtWindowDlg(context, this);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->SetAlphaLevel(kPanelStartLevel);
    panel->SetFadeTarget(AlphaLevel());
    panel->show();
}

// The panel goes with the window that owns it.
void CDraventDlg::done(int result) {
    if (panel) panel->close();
    CTranslucent::done(result);
}
