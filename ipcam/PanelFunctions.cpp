/*
 * Maps panel actions to camera functions, and uses the same mapping to find the actions a given
 * camera's presets cannot serve.
 */
#include "ipcam/PanelFunctions.h"

std::optional<onvif::CameraFunction> FunctionOfAction(Action action) {
    using onvif::CameraFunction;
    switch (action) {
        case Action::AutoScan1:
        case Action::AutoScan2:
        case Action::AutoScan3: return CameraFunction::StartAutoScan;
        case Action::ScanOrPanOff: return CameraFunction::StopScan;
        case Action::CameraMenu: return CameraFunction::OsdMenu;
        case Action::SetLeftLimit: return CameraFunction::SetManualLimits;
        case Action::SetRightLimit: return CameraFunction::SaveManualLimits;
        default: return std::nullopt;
    }
}

std::vector<Action> UnservedActions(const std::vector<onvif::PtzPreset>& presets) {
    std::vector<Action> unserved;
    // The walk relies on the enumerators from GoToPreset to Reset having consecutive values; an
    // action placed outside that range is not checked.
    for (int a = static_cast<int>(Action::GoToPreset); a <= static_cast<int>(Action::Reset); ++a) {
        const auto action = static_cast<Action>(a);
        const auto function = FunctionOfAction(action);
        // The three auto scan actions share one function, so they are listed or left out together.
        if (function && !onvif::FunctionPresetToken(*function, presets)) unserved.push_back(action);
    }
    return unserved;
}
