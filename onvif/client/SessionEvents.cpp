#include "onvif/client/SessionEvents.h"

#include "onvif/SoapReply.h"

namespace onvif {
namespace {

QString Fixed(double value) { return QString::number(value, 'f', 2); }

}  // namespace

QString VelocitySummary(const PtzVelocity& velocity, std::chrono::milliseconds timeout) {
    QStringList words;
    if (velocity.panTilt) {
        words << QStringLiteral("x=") + Fixed(velocity.panTilt->first)
              << QStringLiteral("y=") + Fixed(velocity.panTilt->second);
    }
    if (velocity.zoom) words << QStringLiteral("z=") + Fixed(*velocity.zoom);
    words << QStringLiteral("timeout=%1s").arg(static_cast<double>(timeout.count()) / 1000.0);
    return words.join(u' ');
}

QString TransportErrorText(TransportError error) {
    switch (error) {
        case TransportError::None: return QStringLiteral("answered");
        case TransportError::Unreachable: return QStringLiteral("unreachable");
        case TransportError::TimedOut: return QStringLiteral("no answer in time");
        case TransportError::HttpAuthentication: return QStringLiteral("not authorized");
        case TransportError::CertificateUnknown: return QStringLiteral("certificate not known");
        case TransportError::CertificateChanged: return QStringLiteral("certificate changed");
        case TransportError::Cancelled: return QStringLiteral("cancelled");
        case TransportError::TooLarge: return QStringLiteral("larger than allowed");
    }
    return {};
}

SessionEvent AnswerEvent(const QString& operation, const TransportAnswer& answer) {
    SessionEvent event{false, operation, {}, true};
    if (answer.error != TransportError::None) {
        event.summary = TransportErrorText(answer.error);
        if (!answer.detail.isEmpty()) event.summary += QStringLiteral(": ") + answer.detail;
        return event;
    }
    event.summary = QStringLiteral("HTTP %1").arg(answer.httpStatus);
    const auto body = ReadSoapBody(answer.body);
    if (!body.Ok() && body.Failure().kind == ReplyFailure::Kind::Fault) {
        const auto& fault = body.Failure().fault;
        event.summary += QStringLiteral(": ") + (fault.reason.isEmpty() ? QStringLiteral("fault")
                                                                        : fault.reason.left(200));
        return event;
    }
    event.failed = answer.httpStatus < 200 || answer.httpStatus > 299;
    return event;
}

}  // namespace onvif
