#pragma once
// The IP cameras' profile section `[Onvif]`: "Cameras" lists their device numbers
// ("3,7,12"); each has "Camera<n>Name", "Camera<n>Address", "Camera<n>User",
// "Camera<n>Profile", "Camera<n>Fingerprint", "Camera<n>Presets" (token=number pairs,
// each part percent-encoded, joined by '&'), "Camera<n>PresetNames" (token=name) and
// "Camera<n>PresetSpeeds" (token=1..100). Never a password.
#include <string_view>
#include <vector>

#include "ipcam/IpCamera.h"

class Profile;

inline constexpr std::string_view kOnvifSection = "Onvif";

// In device-number order; a number out of range, listed twice or without an address is
// left out.
std::vector<IpCamera> LoadIpCameras(Profile& profile);
void SaveIpCameras(Profile& profile, const std::vector<IpCamera>& cameras);
