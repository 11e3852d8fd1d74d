#pragma once
// The line monitor's words for a session's requests and answers: short, with the values that
// matter, never a credential.
#include <QString>
#include <chrono>

#include "onvif/PtzRequests.h"
#include "onvif/client/CameraSession.h"
#include "onvif/client/SoapTransport.h"

namespace onvif {

// "x=-0.50 y=0.00 z=0.00 timeout=5s"; an axis the velocity leaves out is not named.
QString VelocitySummary(const PtzVelocity& velocity, std::chrono::milliseconds timeout);

QString TransportErrorText(TransportError error);

// The answer to `operation`: "HTTP 200", "HTTP 500: <the fault's reason>", or the failure with
// the transport's words; failed unless a 2xx answer without a fault.
SessionEvent AnswerEvent(const QString& operation, const TransportAnswer& answer);

}  // namespace onvif
