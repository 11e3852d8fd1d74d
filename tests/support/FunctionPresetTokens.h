#pragma once
// Each camera function and the token of its preset on the firmware family whose names the
// panel's table starts with (the simulator's "functions" seed numbers them so too).
#include <array>

#include "onvif/client/FunctionPresets.h"

namespace test_support {

struct FunctionPresetToken {
    onvif::CameraFunction function;
    const char* token;
};

inline constexpr std::array<FunctionPresetToken, 6> kFamilyFunctionTokens{{
    {onvif::CameraFunction::StartAutoScan, "99"},
    {onvif::CameraFunction::StopScan, "96"},
    {onvif::CameraFunction::OsdMenu, "95"},
    {onvif::CameraFunction::SetManualLimits, "92"},
    {onvif::CameraFunction::SaveManualLimits, "93"},
    {onvif::CameraFunction::AutoFlip, "33"},
}};

}  // namespace test_support
