#pragma once
// Control numbers of the configuration dialog (template 162), shared by the dialog and its tests.
#include <array>

#include "model/AppSettings.h"

namespace ConfigControl {
inline constexpr int kSave = 1;
inline constexpr int kCancel = 2;
inline constexpr int kIpPort = 1001;
inline constexpr int kReset = 1031;
inline constexpr int kRateList = 1104;
inline constexpr int kComPort = 1105;
inline constexpr int kProtocolList = 1106;
inline constexpr int kMask = 1115;
inline constexpr int kUseLan = 1117;
inline constexpr int kUseCom = 1118;

// Row N's address control and group field; the group fields are not numbered in row order.
inline constexpr std::array<int, kEndpointCount> kEndpointFields = {1107, 1108, 1109, 1110,
                                                                    1111, 1112, 1113, 1114};
inline constexpr std::array<int, kEndpointCount> kGroupFields = {1116, 1002, 1003, 1004,
                                                                 1006, 1005, 1007, 1008};
}  // namespace ConfigControl
