#include "ui/ConfigDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <array>
#include <tuple>

#include "app/SettingsStore.h"
#include "model/DeviceIpMap.h"
#include "model/InetText.h"
#include "protocol/Dispatcher.h"
#include "res/DialogTemplates.h"
#include "ui/ConfigControls.h"
#include "ui/DialogBuilder.h"

using namespace ConfigControl;

namespace {
constexpr int kGroupChars = 32;

// A flag outside 0..2 is taken as clear before it is shown.
void CheckFlag(DataExchange& dx, int id, int32_t& flag) {
    if (!dx.Reading() && (flag < 0 || flag > 2)) flag = 0;
    dx.Check(id, flag);
}

// The live fields the dialog stores into while it is open; the rest of the record is not its own.
template <class Settings>
auto FieldsTheDialogChanges(Settings& s) {
    return std::tie(s.baudClass, s.BaudRate, s.ComPort, s.Protocol, s.FlagLan, s.FlagCom,
                    s.StringNum);
}

NetworkEdits EditsOf(const AppSettings& s) {
    NetworkEdits edits;
    edits.ipPortEdit = s.IPPort;
    edits.ipMaskEdit = NetToHost32(s.IPMask);
    for (int n = 0; n < kEndpointCount; ++n) edits.ipAddressEdit[n] = NetToHost32(s.IPAddress[n]);
    return edits;
}

bool IsEnter(const QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

config::config(const ConfigContext& context, QWidget* owner)
    : QDialog(owner),
      context_(context),
      atOpening_(context.settings),
      edits_(EditsOf(context.settings)) {
    BuildDialog(this, DialogTemplateByNumber(kConfigurationTemplate));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    ConnectControls();
    UpdateData(ExchangeDirection::Write);
    Control<QPushButton>(this, kSave)->setFocus(Qt::OtherFocusReason);
}

void config::ConnectControls() {
    connect(Control<QPushButton>(this, kSave), &QPushButton::clicked, this, &config::OnSaveClicked);
    connect(Control<QPushButton>(this, kCancel), &QPushButton::clicked, this, &QDialog::reject);
    connect(Control<QPushButton>(this, kReset), &QPushButton::clicked, this,
            &config::OnResetClicked);
    connect(Control<QLineEdit>(this, kComPort), &QLineEdit::textChanged, this,
            &config::OnComPortChanged);

    // Only choosing an item counts (from the list, arrows, wheel); the text field is free
    // typing: no completion picks an item for it, and Enter there is the dialog's Enter.
    auto* rates = Control<QComboBox>(this, kRateList);
    rates->setCompleter(nullptr);
    rates->installEventFilter(this);
    rates->lineEdit()->installEventFilter(this);
    connect(rates, &QComboBox::activated, this, &config::OnRateSelected);
}

void config::DoDataExchange(DataExchange& dx) {
    AppSettings& s = context_.settings;
    NetworkEdits& e = edits_;
    dx.ComboIndex(kRateList, s.baudClass);
    dx.Int(kComPort, s.ComPort);
    dx.ComboIndex(kProtocolList, s.Protocol);
    dx.Int(kIpPort, e.ipPortEdit);
    dx.Address(kMask, e.ipMaskEdit);
    dx.Address(kEndpointFields[0], e.ipAddressEdit[0]);
    CheckFlag(dx, kUseLan, s.FlagLan);
    CheckFlag(dx, kUseCom, s.FlagCom);
    for (int n = 1; n < kEndpointCount; ++n) dx.Address(kEndpointFields[n], e.ipAddressEdit[n]);
    for (int n = 0; n < kEndpointCount; ++n) dx.Text(kGroupFields[n], s.StringNum[n], kGroupChars);
}

bool config::UpdateData(ExchangeDirection direction) {
    const QScopedValueRollback guard(exchanging_, true);
    DataExchange dx(this, direction, context_.boxes);
    DoDataExchange(dx);
    return dx.ok();
}

void config::OnSaveClicked() {
    if (!UpdateData(ExchangeDirection::Read)) return;
    AppSettings& s = context_.settings;
    for (int n = 0; n < kEndpointCount; ++n) s.IPAddress[n] = HostToNet32(edits_.ipAddressEdit[n]);
    s.IPMask = HostToNet32(edits_.ipMaskEdit);
    s.IPPort = edits_.ipPortEdit;
    SaveSettings(s, context_.profile, context_.windows);
    BuildDeviceIpMap(context_.map, s);
    if (UpdateData(ExchangeDirection::Read)) accept();
}

void config::OnRateSelected() {
    if (exchanging_) return;
    // A refusal further on does not matter: the rate is read first.
    UpdateData(ExchangeDirection::Read);
    context_.settings.BaudRate = BaudRateOfClass(context_.settings.baudClass);
}

void config::OnComPortChanged() {
    if (exchanging_) return;
    UpdateData(ExchangeDirection::Read);
}

// In the protocol the list shows, saved or not: the camera on the line is the one to reset.
void config::OnResetClicked() {
    const bool pelcoP = Control<QComboBox>(this, kProtocolList)->currentIndex() ==
                        static_cast<int>(FrameProtocol::PelcoP);
    context_.dispatcher.RunActionIn(pelcoP ? FrameProtocol::PelcoP : FrameProtocol::PelcoD,
                                    Action::Reset);
}

void config::reject() {
    FieldsTheDialogChanges(context_.settings) = FieldsTheDialogChanges(atOpening_);
    QDialog::reject();
}

bool config::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the rate's text field would otherwise also count as choosing the item shown.
    if (IsEnter(event)) {
        Control<QPushButton>(this, kSave)->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
