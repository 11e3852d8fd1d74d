#pragma once
// Control numbers of the extended panel (template 192), shared by the panel and its tests.
#include <array>

namespace PanelControl {
inline constexpr int kPresetField = 1151;
inline constexpr int kGoToPreset = 1148;
inline constexpr int kClearPreset = 1149;
inline constexpr int kSetPreset = 1150;
inline constexpr int kAutoScan1 = 1123;
inline constexpr int kAutoScan2 = 1124;
inline constexpr int kAutoScan3 = 1125;
inline constexpr int kAutoScanOff = 1126;
inline constexpr int kAutoPan1 = 1127;
inline constexpr int kAutoPan2 = 1128;
inline constexpr int kAutoPan3 = 1129;
inline constexpr int kAutoPanOff = 1130;
inline constexpr int kLeftLimit = 1131;
inline constexpr int kRightLimit = 1132;
inline constexpr int kClose = 1152;

// The quick buttons "1" to "16", in the order of their numbers.
inline constexpr std::array<int, 16> kQuickPresetButtons = {
    1122, 1133, 1134, 1135, 1136, 1137, 1138, 1139, 1140, 1141, 1142, 1143, 1144, 1145, 1146, 1147};
}  // namespace PanelControl
