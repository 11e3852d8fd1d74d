/*
 * Colours the device number field and writes its tooltip for the camera that number selects. Field
 * edits, changes of an IP camera, the table's observer and the constructor lead to Update, which
 * looks first among the IP cameras and then, when routes were given, in the camera table. Each
 * branch ends in Show, the one place that touches the field. The look and tip the field had before
 * are kept from construction, so they can be put back.
 */
#include "ui/onvif/DeviceFieldLamp.h"

#include <QLineEdit>
#include <algorithm>

#include "ipcam/IpCameraControl.h"
#include "protocol/CameraRoutes.h"
#include "protocol/FrameLine.h"
#include "protocol/visca/TableViscaDrive.h"
#include "ui/cameras/CameraTableTexts.h"
#include "ui/onvif/SessionStateTexts.h"

using onvif::SessionState;

namespace {

DeviceFieldLamp::Look LookOf(SessionState state) {
    switch (ToneOf(state)) {
        case StateTone::Good: return DeviceFieldLamp::Look::Connected;
        case StateTone::Neutral: return DeviceFieldLamp::Look::Neutral;
        case StateTone::Bad: return DeviceFieldLamp::Look::Trouble;
    }
    return DeviceFieldLamp::Look::Trouble;
}

// A frame as thick as Fusion's focus ring, in the colours of a lamp; the padding keeps the
// digits where the plain frame has them.
QString FrameStyle(StateTone tone) {
    return QStringLiteral("QLineEdit { border: 2px solid %1; border-radius: 2px; padding: 0px; }")
        .arg(ToneColour(tone));
}

}  // namespace

// The field is the QObject parent and so deletes the lamp with itself. Its style and tip are
// copied in the initialiser list, before the first Update can overwrite them.
DeviceFieldLamp::DeviceFieldLamp(QLineEdit* field, NumberReader currentNumber,
                                 IpCameraControl& cameras, CameraRoutes* routes)
    : QObject(field),
      field_(field),
      currentNumber_(std::move(currentNumber)),
      cameras_(cameras),
      routes_(routes),
      plainStyle_(field->styleSheet()),
      plainTip_(field->toolTip()) {
    connect(field, &QLineEdit::textChanged, this, &DeviceFieldLamp::Update);
    connect(&cameras, &IpCameraControl::CameraChanged, this, &DeviceFieldLamp::Update);
    if (routes_ != nullptr) observer_ = routes_->Observe([this] { Update(); });
    Update();
}

// The observer's lambda holds this pointer, so it is withdrawn here; Qt drops the signal
// connections by itself. The routes must therefore outlive the lamp.
DeviceFieldLamp::~DeviceFieldLamp() {
    if (routes_ != nullptr) routes_->Forget(observer_);
}

void DeviceFieldLamp::Update() {
    const int number = currentNumber_();
    // The selected camera is the one tried again by itself while it fails.
    cameras_.SetSelected(number);
    const std::vector<IpCamera>& listed = cameras_.Cameras();
    const auto camera = std::find_if(listed.begin(), listed.end(),
                                     [number](const IpCamera& c) { return c.number == number; });
    // An IP camera wins over a table camera of the same number, since the table is asked only when
    // the list has no match.
    if (camera == listed.end()) return ShowTableCamera(number);
    const onvif::SessionStatus status = cameras_.StatusOf(number);
    // The name goes in last, so a "%1" inside it is not taken for a marker.
    const QString who = camera->name.isEmpty()
                            ? tr("IP-камера %1").arg(number)
                            : tr("IP-камера %1 «%2»").arg(number).arg(camera->name);
    Show(LookOf(status.state), who + QStringLiteral(": ") + SessionStatusTip(status));
}

void DeviceFieldLamp::ShowTableCamera(int number) {
    // The range is checked before the cast to eight bits: 257 would otherwise become 1 and show
    // another camera's state.
    if (routes_ == nullptr || number < 1 || number > 255) return Show(Look::Plain, plainTip_);
    const CameraRoute route = routes_->RouteOf(static_cast<uint8_t>(number));
    if (route.visca != nullptr && route.lineFault.empty()) return ShowViscaCamera(number, route);
    if (route.source != CameraRoute::Source::Table || route.lineFault.empty())
        return Show(Look::Plain, plainTip_);
    const QString why =
        route.lineFault == kPanelsOwnLineFault
            ? tr("это собственная линия панели: используйте диалог настройки")
            : tr("линия недоступна: %1").arg(QString::fromStdString(route.lineFault));
    Show(Look::Trouble, tr("Камера %1: %2").arg(number).arg(why));
}

// Connected green, no answer or refused red, unknown plain; the camera's words in the tip.
void DeviceFieldLamp::ShowViscaCamera(int number, const CameraRoute& route) {
    const visca::CameraState state = route.visca->CurrentStatus().state;
    // The bad states are tested first, so they win over Connected.
    const Look look = TableStateIsBad(route)                   ? Look::Trouble
                      : state == visca::CameraState::Connected ? Look::Connected
                                                               : Look::Plain;
    Show(look, tr("Камера %1 (VISCA): %2").arg(number).arg(ViscaStateText(*route.visca)));
}

void DeviceFieldLamp::Show(Look look, const QString& tip) {
    // The pointer is null while the field is being destroyed, so an update arriving then does
    // nothing.
    if (!field_) return;
    shown_ = look;
    switch (look) {
        // Both looks give back the original frame; only Shown() tells them apart.
        case Look::Plain:
        case Look::Neutral: field_->setStyleSheet(plainStyle_); break;
        case Look::Connected: field_->setStyleSheet(FrameStyle(StateTone::Good)); break;
        case Look::Trouble: field_->setStyleSheet(FrameStyle(StateTone::Bad)); break;
    }
    field_->setToolTip(tip);
}
