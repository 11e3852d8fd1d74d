#pragma once
// Camera functions that a firmware lists as presets with a name of their own ("Start auto
// scan"): going to that preset runs the function. Which names mean which function is the
// table in FunctionPresets.cpp, one row per firmware name.
#include <QString>
#include <optional>
#include <vector>

#include "onvif/PtzReplies.h"

namespace onvif {

enum class CameraFunction {
    StartAutoScan,
    StopScan,
    OsdMenu,
    SetManualLimits,
    SaveManualLimits,
    AutoFlip,
};

// The function a preset's name stands for (the table's names, any case, spaces trimmed).
std::optional<CameraFunction> FunctionNamed(const QString& presetName);

// The token of the preset that runs `function` on this camera.
std::optional<QString> FunctionPresetToken(CameraFunction function,
                                           const std::vector<PtzPreset>& presets);

}  // namespace onvif
