/*
 * Words moves and transport answers for the line monitor, and decides whether an HTTP answer is a
 * refusal. An answer's event reports a transport error first; otherwise the refusal check supplies
 * both its summary and its failed flag.
 */
#include "onvif/client/SessionEvents.h"

#include "onvif/SoapReply.h"
#include "onvif/client/DetailWords.h"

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
    // Divided as a double so fractions survive: 5000 ms reads "5s", 2500 ms reads "2.5s".
    words << QStringLiteral("timeout=%1s").arg(static_cast<double>(timeout.count()) / 1000.0);
    return words.join(u' ');
}

QString TransportErrorText(TransportError error) {
    switch (error) {
        case TransportError::None: return QLatin1String(words::kAnswered);
        case TransportError::Unreachable: return QLatin1String(words::kUnreachable);
        case TransportError::TimedOut: return QLatin1String(words::kNoAnswerInTime);
        case TransportError::HttpAuthentication: return QLatin1String(words::kNotAuthorized);
        case TransportError::CertificateUnknown: return QLatin1String(words::kCertificateNotKnown);
        case TransportError::CertificateChanged: return QLatin1String(words::kCertificateChanged);
        case TransportError::Cancelled: return QLatin1String(words::kCancelled);
        case TransportError::TooLarge: return QLatin1String(words::kTooLargeAnswer);
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new error lacks its text.
    return {};
}

std::optional<QString> RefusalReason(const TransportAnswer& answer) {
    // No HTTP answer is not a refusal: nullopt here does not mean accepted, so callers must look
    // at `error` themselves.
    if (answer.error != TransportError::None) return std::nullopt;
    const QString status = QStringLiteral("HTTP %1").arg(answer.httpStatus);
    const auto body = ReadSoapBody(answer.body);
    // The body is read before the status is judged, so a fault sent with HTTP 200 is still a
    // refusal. A body that fails to read for another reason leaves the decision to the status.
    if (!body.Ok() && body.Failure().kind == ReplyFailure::Kind::Fault) {
        const auto& fault = body.Failure().fault;
        // The reason is the camera's own text of any length, so it is cut to 200 characters; an
        // empty one becomes "HTTP 500: fault".
        return status + QStringLiteral(": ") +
               (fault.reason.isEmpty() ? QLatin1String(words::kFault) : fault.reason.left(200));
    }
    if (answer.httpStatus >= 200 && answer.httpStatus <= 299) return std::nullopt;
    return status;
}

SessionEvent AnswerEvent(const QString& operation, const TransportAnswer& answer) {
    // Starts as an incoming, failed event, so the transport error branch can return early; a
    // cancelled request is therefore marked failed as well.
    SessionEvent event{false, operation, {}, true};
    if (answer.error != TransportError::None) {
        event.summary = TransportErrorText(answer.error);
        if (!answer.detail.isEmpty()) event.summary += QStringLiteral(": ") + answer.detail;
        return event;
    }
    const auto refusal = RefusalReason(answer);
    event.summary = refusal.value_or(QStringLiteral("HTTP %1").arg(answer.httpStatus));
    event.failed = refusal.has_value();
    return event;
}

}  // namespace onvif
