#pragma once
// Control numbers of the main window (template 193), shared by the window and its tests; the
// names and numbers come from res/NamedControl.h, as the end-to-end tests' layout table does.
#include <array>

#include "res/NamedControl.h"

namespace MainWindowControl {
DRAVENT_MAIN_WINDOW_CONTROLS(DRAVENT_CONTROL_CONSTANT)

// The twelve buttons that move the camera while held.
inline constexpr std::array<int, 12> kMotionButtons = {
    kUp,        kDown,     kRight,    kLeft,     kRightUp,  kLeftUp,
    kRightDown, kLeftDown, kZoomTele, kZoomWide, kFocusFar, kFocusNear};
}  // namespace MainWindowControl
