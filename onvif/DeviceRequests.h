#pragma once
// The device service's requests the drive needs: the camera's clock, and where its other
// services are.
#include "onvif/SoapRequest.h"

namespace onvif {

// Never authenticated: its answer is what makes the token's time right.
SoapRequest GetSystemDateAndTime();
// The service addresses without their capabilities.
SoapRequest GetServices(const Security& security);
// The older way to the same addresses, for cameras without GetServices.
SoapRequest GetCapabilities(const Security& security);

}  // namespace onvif
