#pragma once
// The line monitor's words for a session's requests and answers: short, with the values that
// matter, never a credential.
#include <QString>
#include <chrono>
#include <optional>

#include "onvif/PtzRequests.h"
#include "onvif/client/CameraSession.h"
#include "onvif/client/SoapTransport.h"

namespace onvif {

// "x=-0.50 y=0.00 z=0.00 timeout=5s"; an axis the velocity leaves out is not named.
QString VelocitySummary(const PtzVelocity& velocity, std::chrono::milliseconds timeout);

QString TransportErrorText(TransportError error);

// The camera's own words when an HTTP answer refuses the request: "HTTP 500: <the fault's
// reason>" ("fault" for a fault without one), "HTTP 400" for any other answer outside 2xx;
// nothing for an accepted answer or one that never came.
std::optional<QString> RefusalReason(const TransportAnswer& answer);

// The answer to `operation`: "HTTP 200", "HTTP 500: <the fault's reason>", or the failure with
// the transport's words; failed unless a 2xx answer without a fault.
SessionEvent AnswerEvent(const QString& operation, const TransportAnswer& answer);

}  // namespace onvif
