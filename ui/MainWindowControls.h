#pragma once
// Control numbers of the main window (template 193), shared by the window and its tests.
#include <array>

namespace MainWindowControl {
inline constexpr int kExit = 1;
inline constexpr int kAuxOn = 1005;
inline constexpr int kUp = 1029;
inline constexpr int kDown = 1031;
inline constexpr int kRight = 1032;
inline constexpr int kLeft = 1033;
inline constexpr int kRightUp = 1034;
inline constexpr int kLeftUp = 1035;
inline constexpr int kRightDown = 1036;
inline constexpr int kLeftDown = 1037;
inline constexpr int kSpeedSlider = 1038;
inline constexpr int kSpeedField = 1039;
inline constexpr int kZoomTele = 1040;
inline constexpr int kZoomWide = 1041;
inline constexpr int kFocusFar = 1042;
inline constexpr int kFocusNear = 1043;
inline constexpr int kDeviceNumber = 1044;
inline constexpr int kAbout = 1045;
inline constexpr int kAuxList = 1082;
inline constexpr int kAuxOff = 1083;
inline constexpr int kMenuOn = 1084;
inline constexpr int kMenuOff = 1085;
inline constexpr int kConfigure = 1103;
inline constexpr int kOpenPanel = 1120;
inline constexpr int kMinimise = 1153;

// The twelve buttons that move the camera while held.
inline constexpr std::array<int, 12> kMotionButtons = {
    kUp,        kDown,     kRight,    kLeft,     kRightUp,  kLeftUp,
    kRightDown, kLeftDown, kZoomTele, kZoomWide, kFocusFar, kFocusNear};
}  // namespace MainWindowControl
