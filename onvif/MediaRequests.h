#pragma once
// The media service's requests the drive needs: the profiles, each naming its PTZ set-up, and
// where a profile's snapshot is fetched.
#include "onvif/SoapRequest.h"

namespace onvif {

SoapRequest GetProfiles(const Security& security);
SoapRequest GetSnapshotUri(const Security& security, const QString& profileToken);

}  // namespace onvif
