#pragma once
// The media service's request the drive needs: the profiles, each naming its PTZ set-up.
#include "onvif/SoapRequest.h"

namespace onvif {

SoapRequest GetProfiles(const Security& security);

}  // namespace onvif
