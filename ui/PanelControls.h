#pragma once
// Control numbers of the extended panel (template 192), shared by the panel and its tests; the
// names and numbers come from res/NamedControl.h, as the end-to-end tests' layout table does.
#include <array>

#include "res/NamedControl.h"

namespace PanelControl {
DRAVENT_PANEL_CONTROLS(DRAVENT_CONTROL_CONSTANT)

// The quick buttons "1" to "16", in the order of their numbers.
inline constexpr std::array<int, 16> kQuickPresetButtons = {
    kQuick1, kQuick2,  kQuick3,  kQuick4,  kQuick5,  kQuick6,  kQuick7,  kQuick8,
    kQuick9, kQuick10, kQuick11, kQuick12, kQuick13, kQuick14, kQuick15, kQuick16};
}  // namespace PanelControl
