#pragma once
// The camera table in the profile section "Cameras": "Cameras" lists the device numbers
// ("3,5"), and for each number n: "Camera<n>Name", "Camera<n>Kind" ("pelcoD", "pelcoP"),
// "Camera<n>WireAddress", "Camera<n>Link" ("serial" or "udp"), then "Camera<n>Port",
// "Camera<n>BaudRate", "Camera<n>Rts" (0/1) for a serial line, or "Camera<n>Address" (dotted)
// and "Camera<n>UdpPort" for UDP (a VISCA camera over TCP too); "Camera<n>RenewSeconds" (0..60,
// 0: never), "Camera<n>StopMethod" ("stop", "zeroSpeed", "both") and "Camera<n>CheckStop" (0/1),
// absent for the defaults. A VISCA camera ("visca") adds "Camera<n>ViscaTransport" ("ip", "udp",
// "tcp", "serial"), "...ViscaSequenceZero", "...ViscaTopPan", "...ViscaTopTilt",
// "...ViscaInvertPan", "...ViscaInvertTilt", "...ViscaFirstPreset", "...ViscaPresetCount",
// "...ViscaReplies52381". ONVIF cameras stay in their own section.
#include <string_view>

#include "model/CameraTable.h"

class Profile;

inline constexpr std::string_view kCamerasSection = "Cameras";

// Entries whose values do not read (an unknown kind or link, a number out of range) are
// left out; a wire address out of range reads as the device number.
CameraTable LoadCameraTable(Profile& profile);
// Writes the list and every entry's values; the values of numbers taken off stay behind unread.
void SaveCameraTable(const CameraTable& table, Profile& profile);
