#pragma once
// Which camera function (a preset the firmware names for it) serves a panel action on an IP
// camera: the extended panel's auto scan and its offs, the pan limits, the menu buttons.
#include <optional>
#include <vector>

#include "onvif/PtzReplies.h"
#include "onvif/client/FunctionPresets.h"
#include "protocol/Commands.h"

std::optional<onvif::CameraFunction> FunctionOfAction(Action action);

// The actions that have a camera function but none that this camera lists, in Action order.
std::vector<Action> UnservedActions(const std::vector<onvif::PtzPreset>& presets);
