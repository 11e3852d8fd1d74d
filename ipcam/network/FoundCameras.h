#pragma once
// A discovery answer as the window lists it: the address to type, a name, the identity.
#include "ipcam/IpCameraControl.h"
#include "onvif/net/CameraDiscovery.h"

// The address of the first device service the camera names (host[:port], https kept), or the
// answer's sender when it names none; the name from its "onvif://www.onvif.org/name/" scope.
FoundCamera FoundCameraOf(const onvif::DiscoveredCamera& camera);
