/*
 * Keeps the latest position answers of one asked device and words them for the header. Asked picks
 * the device and starts the wait, the Take overloads accept only that device's answers, WaitOver
 * ends the wait, and Text turns the result into words. Pelco D values are stored as numbers and
 * worded on demand, while VISCA and ONVIF answers are worded at once into ipText_. Accepting one
 * form clears what Text would show of the other, so the two never mix.
 */
#include "ui/monitor/PositionReading.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>

#include "onvif/PtzReplies.h"
#include "protocol/FrameCodec.h"
#include "protocol/LineEvent.h"
#include "protocol/visca/ViscaIpHeader.h"
#include "protocol/visca/ViscaReply.h"
#include "ui/monitor/FrameWords.h"
#include "ui/monitor/ViscaRow.h"

namespace {

QString ValueOrDash(const std::optional<int>& raw, QString (*text)(int)) {
    return raw ? text(*raw) : QStringLiteral("—");
}

// Two places, with the decimal separator the Pelco values have; never "-0,00".
QString GenericText(double value) {
    // Anything that would round to zero becomes a plain 0.0 first: -0.004 would otherwise print
    // with a minus sign, while -0.006 still shows as -0,01.
    const double shown = std::abs(value) < 0.005 ? 0.0 : value;
    return QString::number(shown, 'f', 2).replace(QLatin1Char('.'), DecimalSeparator());
}

QString MoveWords(onvif::MoveStatus status) {
    return status == onvif::MoveStatus::Moving
               ? QCoreApplication::translate("PositionReading", "движется")
               : QCoreApplication::translate("PositionReading", "стоит");
}

QString IpStatusText(const onvif::PtzStatus& status) {
    const QString dash = QStringLiteral("—");
    QString text = QCoreApplication::translate("PositionReading",
                                               "Положение: панорама %1   наклон %2   зум %3")
                       .arg(status.panTilt ? GenericText(status.panTilt->first) : dash,
                            status.panTilt ? GenericText(status.panTilt->second) : dash,
                            status.zoom ? GenericText(*status.zoom) : dash);
    // An Unknown state is left out, so a camera that reports neither movement gets no bracket at
    // all, and one that reports only zoom gets only the zoom part.
    QStringList moves;
    if (status.panTiltMove != onvif::MoveStatus::Unknown)
        moves << QCoreApplication::translate("PositionReading", "панорама и наклон: ") +
                     MoveWords(status.panTiltMove);
    if (status.zoomMove != onvif::MoveStatus::Unknown)
        moves << QCoreApplication::translate("PositionReading", "зум: ") +
                     MoveWords(status.zoomMove);
    if (!moves.isEmpty()) text += QStringLiteral("   (%1)").arg(moves.join(QStringLiteral(", ")));
    return text;
}

}  // namespace

// Starts a new wait without touching the stored values or an earlier "no answer", so the header
// keeps its text until an answer comes or the wait ends.
void PositionReading::Asked(int device) {
    device_ = device;
    waiting_ = true;
    answered_ = false;
}

bool PositionReading::Take(const LineEvent& event) {
    // Device 0 means nothing was asked yet. Sent rows are the panel's own queries; relayed rows
    // pass, since they may carry an answer too.
    if (device_ == 0 || event.direction == LineDirection::Sent) return false;
    if (IsViscaRow(event)) return TakeVisca(event);
    if (event.verdict != LineVerdict::Frame || event.protocol != FrameProtocol::PelcoD)
        return false;
    const std::optional<FrameMeaning> answer = CodecOf(event.protocol).Read(event.Bytes());
    if (!answer || answer->device != device_) return false;
    switch (answer->kind) {
        case FrameMeaning::Kind::AnswerPan: pan_ = answer->value; break;
        case FrameMeaning::Kind::AnswerTilt: tilt_ = answer->value; break;
        case FrameMeaning::Kind::AnswerZoom: zoom_ = answer->value; break;
        // Other frames of the same device, such as replies to other queries, leave the reading and
        // its flags as they were.
        default: return false;
    }
    // Text prefers ipText_ to the numbers, so it must be emptied or this Pelco value would stay
    // hidden.
    ipText_.clear();
    answered_ = true;
    // Nothing here checks waiting_, so an answer that comes after WaitOver still replaces the "no
    // answer" text.
    noAnswer_ = false;
    return true;
}

// A VISCA inquiry's answer, in the camera's own units.
bool PositionReading::TakeVisca(const LineEvent& event) {
    if (event.camera != device_ || event.verdict != LineVerdict::Frame) return false;
    std::span<const uint8_t> message = event.Bytes();
    if (event.protocol == FrameProtocol::ViscaIp) {
        // A message that is no longer than its header has no payload to read as a reply.
        if (!visca::ReadIpHeader(message) || message.size() <= visca::kIpHeaderSize) return false;
        message = message.subspan(visca::kIpHeaderSize);
    }
    const visca::Reply reply = visca::ReadReply(visca::Message::Of(message));
    // Pan and tilt come together in one reply and zoom in another, so each answer updates its own
    // part and the text is rebuilt from both. With pan 100 and tilt -50 known and no zoom yet, it
    // shows 100, -50 and a dash.
    if (const auto panTilt = visca::PanTiltPositionOf(reply)) {
        viscaPanTilt_ = {panTilt->pan, panTilt->tilt};
    } else if (const auto zoom = visca::ZoomPositionOf(reply)) {
        viscaZoom_ = *zoom;
    } else {
        return false;
    }
    // Drops the Pelco values, so a later Pelco answer starts from dashes instead of joining old
    // numbers.
    pan_.reset();
    tilt_.reset();
    zoom_.reset();
    const QString dash = QStringLiteral("—");
    ipText_ = QCoreApplication::translate("PositionReading",
                                          "Положение: панорама %1   наклон %2   зум %3")
                  .arg(viscaPanTilt_ ? QString::number(viscaPanTilt_->first) : dash,
                       viscaPanTilt_ ? QString::number(viscaPanTilt_->second) : dash,
                       viscaZoom_ ? QString::number(*viscaZoom_) : dash);
    answered_ = true;
    noAnswer_ = false;
    return true;
}

bool PositionReading::Take(int camera, const onvif::PtzStatus& status) {
    if (device_ == 0 || camera != device_) return false;
    ipText_ = IpStatusText(status);
    pan_.reset();
    tilt_.reset();
    zoom_.reset();
    answered_ = true;
    noAnswer_ = false;
    return true;
}

void PositionReading::WaitOver() {
    // One answer is enough to count as answered: if only pan came, the header shows it with the
    // other values as they stand. A call with no wait running changes nothing.
    if (waiting_ && !answered_) noAnswer_ = true;
    waiting_ = false;
}

QString PositionReading::Text() const {
    // The order matters: a failed query hides older values, then worded answers come before Pelco
    // numbers. With nothing known the text is empty.
    if (noAnswer_) return QCoreApplication::translate("PositionReading", "Положение: нет ответа");
    if (!ipText_.isEmpty()) return ipText_;
    if (!pan_ && !tilt_ && !zoom_) return {};
    return QCoreApplication::translate("PositionReading",
                                       "Положение: панорама %1   наклон %2   зум %3")
        .arg(ValueOrDash(pan_, &PanValueText), ValueOrDash(tilt_, &TiltValueText),
             ValueOrDash(zoom_, &ZoomValueText));
}
