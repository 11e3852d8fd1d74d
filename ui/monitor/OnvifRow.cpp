/*
 * Turns what a camera session reports into rows of the monitor: one builder for a request or an
 * answer, one for a change of state. Both fill OnvifRow in its declared member order, so
 * reordering that struct would misplace values here.
 */
#include "ui/monitor/OnvifRow.h"

#include <QCoreApplication>

#include "ui/onvif/DetailTexts.h"
#include "ui/onvif/SessionStateTexts.h"

OnvifRow ExchangeRow(LineEvent::Time time, int camera, const QString& address,
                     const onvif::SessionEvent& event) {
    return {time,
            event.outgoing ? OnvifRow::Kind::Request : OnvifRow::Kind::Answer,
            camera,
            address,
            event.operation,
            DetailText(event.summary),
            event.failed};
}

OnvifRow StateRow(LineEvent::Time time, int camera, const QString& address,
                  const onvif::SessionStatus& status) {
    QString words = QCoreApplication::translate("OnvifRow", "IP-камера %1: %2")
                        .arg(camera)
                        .arg(SessionStateText(status.state));
    // The detail goes in brackets only when there is one, so an empty detail leaves no "()"
    // behind.
    if (!status.detail.isEmpty()) words += QStringLiteral(" (%1)").arg(DetailText(status.detail));
    return {time,
            OnvifRow::Kind::State,
            camera,
            address,
            {},
            words,
            ToneOf(status.state) == StateTone::Bad};
}
