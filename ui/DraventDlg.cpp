/*
 * Runs the main control window from construction to exit. The constructor builds the widgets and
 * the menu; the first show event fills the controls, connects their handlers and starts the links,
 * in that order. After that DoDataExchange keeps members and controls in step: handlers read the
 * controls into members, AUX commands and motions use those members, and a handled message ends by
 * writing them back. Leaving through OnExit needs a successful read, and done takes the extended
 * panel along.
 */
#include "ui/DraventDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QShowEvent>
#include <QSlider>

#include "app/SettingsStore.h"
#include "platform/Messages.h"
#include "protocol/Dispatcher.h"
#include "protocol/FrameLine.h"
#include "res/DialogTemplates.h"
#include "ui/DialogBuilder.h"
#include "ui/ExtWindowDlg.h"
#include "ui/Icons.h"
#include "ui/KeyboardDrive.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/PtzButton.h"
#include "ui/TemplateWindow.h"

using namespace MainWindowControl;

namespace {
constexpr int kApplicationIcon = 132;
constexpr int kPanelStartLevel = 50;
}  // namespace

// The copied context still refers to the caller's objects, so they must outlive the window.
// context_ is declared before menu_ and is therefore ready when the menu takes its profile.
CDraventDlg::CDraventDlg(const MainWindowContext& context, ConfigDialogRunner runConfigDialog)
    : CTranslucent(context.settings.Hue),
      context_(context),
      runConfigDialog_(std::move(runConfigDialog)),
      menu_(new MainWindowMenu(this, context_.profile)) {
    BuildPanelWindow(this, kMainWindowTemplate, context.windows);
    setWindowIcon(IconByNumber(kApplicationIcon));
}

// Once, when the window is first shown and before it is drawn.
void CDraventDlg::showEvent(QShowEvent* event) {
    CTranslucent::showEvent(event);
    if (initialised_) return;
    // Set before the call so that a show event raised during set-up cannot start it again. A
    // second run would connect every handler twice.
    initialised_ = true;
    OnInitDialog();
}

void CDraventDlg::OnInitDialog() {
    DoDataExchange(ExchangeDirection::Write);
    move(context_.settings.Left, context_.settings.Top);
    context_.dispatcher.SelectEndpointOfDevice();
    AssignButtonIcons(this, {{kAbout, 185, 185},
                             {kConfigure, 189, 189},
                             {kExit, 190, 190},
                             {kUp, 172, 171},
                             {kDown, 174, 168},
                             {kLeft, 175, 169},
                             {kRight, 173, 170},
                             {kLeftUp, 184, 179},
                             {kLeftDown, 183, 177},
                             {kRightUp, 182, 178},
                             {kRightDown, 181, 180},
                             {kZoomTele, 153, 152},
                             {kZoomWide, 154, 155},
                             {kFocusFar, 156, 157},
                             {kFocusNear, 160, 161}});
    // Control gives null for a missing number or another widget type, and the result is used
    // unchecked, so the template must keep these as CPtzButton.
    Control<CPtzButton>(this, kExit)->SetFlatLook(false);
    Control<CPtzButton>(this, kConfigure)->SetFlatLook(false);
    // Only now: the first exchange fills the controls one by one, and a handler run halfway
    // would read the ones not yet filled.
    ConnectControls();
    DriveFromKeyboard(this, context_.windows, context_.input);
    KeyboardDrive::NameKeysOnButtons(this);
    context_.dispatcher.StartLinks();
    DoDataExchange(ExchangeDirection::Write);
    Control<QWidget>(this, kExit)->setFocus(Qt::OtherFocusReason);
}

void CDraventDlg::ConnectControls() {
    // The stop belongs to the end of the press, wherever the pointer is by then.
    for (int id : kMotionButtons)
        connect(Control<CPtzButton>(this, id), &CPtzButton::holdEnded, this,
                [this] { context_.input.Stop(); });
    // Speed runs against the slider: position 51 gives 100 - 51 = 49, the pair the members start
    // with.
    connect(Control<QSlider>(this, kSpeedSlider), &QSlider::valueChanged, this,
            &CDraventDlg::OnSpeedSlider);
    // textChanged also fires for text set by the program, which is how SelectDevice reaches the
    // handler. Setting the same text emits nothing, and that ends the chain of write-backs.
    connect(Control<QLineEdit>(this, kDeviceNumber), &QLineEdit::textChanged, this,
            &CDraventDlg::OnDeviceNumberChanged);
    connect(Control<QComboBox>(this, kAuxList), &QComboBox::currentIndexChanged, this,
            &CDraventDlg::OnAuxSelected);

    // The lambdas refer to the dispatcher object, not to this local name, so they remain valid
    // after the function returns.
    Dispatcher& dispatcher = context_.dispatcher;
    // auxIndex_ counts from 0 and is read at the click: the first list item sends 1.
    OnClicked(this, kAuxOn,
              [this, &dispatcher] { dispatcher.RunAction(Action::AuxOn, auxIndex_ + 1); });
    OnClicked(this, kAuxOff,
              [this, &dispatcher] { dispatcher.RunAction(Action::AuxOff, auxIndex_ + 1); });
    OnClicked(this, kMenuOn, [&dispatcher] { dispatcher.RunAction(Action::CameraMenu); });
    OnClicked(this, kMenuOff, [&dispatcher] { dispatcher.RunAction(Action::CameraMenu); });
    OnClicked(this, kConfigure,
              [this, &dispatcher] { dispatcher.Reconfigure([this] { runConfigDialog_(this); }); });
    OnClicked(this, kExit, [this] { OnExit(); });
    OnClicked(this, kMinimise, [this] { showMinimized(); });
    OnClicked(this, kOpenPanel, [this] { OnOpenPanel(); });
}

// Order matters on a read: a refused device number leaves sliderPosition_ and auxIndex_ at their
// old values.
bool CDraventDlg::DoDataExchange(ExchangeDirection direction) {
    DataExchange exchange(this, direction, context_.boxes);
    exchange.Int(kSpeedField, speed_);
    exchange.Int(kDeviceNumber, deviceNumber_);
    exchange.Slider(kSpeedSlider, sliderPosition_);
    exchange.ComboIndex(kAuxList, auxIndex_);
    return exchange.ok();
}

intptr_t CDraventDlg::HandleMessage(uint32_t message, uintptr_t wParam, intptr_t) {
    switch (message) {
        case WM_PTZ_COMMAND:
            // Buttons without a motion ("About", the panel's preset buttons) send 0.
            if (const Motion motion = MotionForCommandBit(wParam); motion != Motion::None)
                context_.input.StartMotion({motion, speed_, std::nullopt});
            break;
        case WM_SERIAL_DATA:
            HandleSerialData(context_.serialRx, context_.settings, context_.dispatcher, replies_);
            break;
        case WM_NET_DATA: HandleNetData(context_.netRx, replies_, context_.dispatcher.Tap()); break;
        case WM_TABLE_LINE_DATA: context_.tableLines.TakeReceived(wParam, replies_); break;
        default: return 0;
    }
    // Reached even by a press without a motion; an unknown message has already returned.
    DoDataExchange(ExchangeDirection::Write);
    return 0;
}

void CDraventDlg::OnExit() {
    SaveWindowPosition(context_.profile, context_.windows);
    context_.settings.exitHue = AlphaLevel();
    // A refused read keeps the window open, with the position and exitHue already stored.
    if (DoDataExchange(ExchangeDirection::Read)) accept();
}

void CDraventDlg::OnOpenPanel() {
    if (context_.panel.panelShown) return;
    // The flag is shared by reference with the panel, which clears it when it closes.
    context_.panel.panelShown = true;
    panel_ = new ExtWindowDlg(context_.panel, this);
    panel_->setAttribute(Qt::WA_DeleteOnClose);
    panel_->SetAlphaLevel(kPanelStartLevel);
    panel_->SetFadeTarget(AlphaLevel());
    panel_->show();
}

// The panel goes with the window that owns it.
void CDraventDlg::done(int result) {
    // The QPointer turns null once a closed panel has deleted itself.
    if (panel_) panel_->close();
    CTranslucent::done(result);
}
