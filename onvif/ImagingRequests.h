#pragma once
// The imaging service's focus requests; they name the profile's video source.
#include <QString>

#include "onvif/SoapRequest.h"

namespace onvif {

SoapRequest GetMoveOptions(const Security& security, const QString& videoSourceToken);
// A continuous focus move at `speed` (the camera's range; negative is near).
SoapRequest FocusMove(const Security& security, const QString& videoSourceToken, double speed);
SoapRequest FocusStop(const Security& security, const QString& videoSourceToken);

}  // namespace onvif
