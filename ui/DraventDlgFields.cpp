// The main window's fields: speed slider, device number and AUX number.
#include <QLineEdit>
#include <string_view>

#include "model/DeviceIpMap.h"
#include "model/SelectedCamera.h"
#include "platform/MessageBoxes.h"
#include "platform/Messages.h"
#include "protocol/Dispatcher.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/texts/ErrorCaption.h"

namespace {
constexpr int kMaxSpeed = 100;
constexpr std::string_view kDeviceOutOfRange =
    QT_TRANSLATE_NOOP("MessageBoxes", "Введите адрес от 1 до 64");
static_assert(kMaxDeviceAddress == 64, "the message names the last device address");
}  // namespace

// Slider 0 (top) is the fastest; the bottom position would give 0 and gives 1 instead.
void CDraventDlg::OnSpeedSlider() {
    DoDataExchange(ExchangeDirection::Read);
    speed_ = kMaxSpeed - sliderPosition_;
    if (speed_ == 0) speed_ = 1;
    DoDataExchange(ExchangeDirection::Write);
}

// Every change, typed or written back, accepts the number or restores the last accepted one;
// the endpoint follows and the network link is set up again whichever link is chosen.
void CDraventDlg::OnDeviceNumberChanged() {
    DoDataExchange(ExchangeDirection::Read);
    if (!context_.selected.Select(deviceNumber_)) {
        context_.boxes.Show(kDeviceOutOfRange, kErrorCaption, BoxIcon::Error, kMainCaption);
        deviceNumber_ = context_.session.deviceAddress;
    }
    replies_.Clear();
    context_.dispatcher.FollowDeviceAddress();
    // Restoring the text raises this handler once more, and that pass accepts it.
    DoDataExchange(ExchangeDirection::Write);
}

void CDraventDlg::SelectDevice(int number) {
    Control<QLineEdit>(this, MainWindowControl::kDeviceNumber)->setText(QString::number(number));
}

void CDraventDlg::OnAuxSelected() { DoDataExchange(ExchangeDirection::Read); }
