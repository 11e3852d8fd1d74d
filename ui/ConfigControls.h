#pragma once
// Control numbers of the configuration dialog (template 162), shared by the dialog and its tests;
// the names and numbers come from res/NamedControl.h, as the end-to-end tests' layout table does.
#include <array>

#include "model/AppSettings.h"
#include "res/NamedControl.h"

namespace ConfigControl {
DRAVENT_CONFIG_CONTROLS(DRAVENT_CONTROL_CONSTANT)

// Row N's address control and group field.
inline constexpr std::array<int, kEndpointCount> kEndpointFields = {
    kEndpointAddress1, kEndpointAddress2, kEndpointAddress3, kEndpointAddress4,
    kEndpointAddress5, kEndpointAddress6, kEndpointAddress7, kEndpointAddress8};
inline constexpr std::array<int, kEndpointCount> kGroupFields = {
    kGroupField1, kGroupField2, kGroupField3, kGroupField4,
    kGroupField5, kGroupField6, kGroupField7, kGroupField8};
}  // namespace ConfigControl
