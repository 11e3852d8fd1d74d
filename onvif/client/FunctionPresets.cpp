/*
 * Matches preset names against a fixed table of function names, and searches a camera's preset
 * list for the one that runs a wanted function. The search by function asks the search by name for
 * each preset, so a new table row serves both.
 */
#include "onvif/client/FunctionPresets.h"

#include <algorithm>
#include <array>

namespace onvif {
namespace {

struct FunctionName {
    const char16_t* name;
    CameraFunction function;
};

// One row per name a firmware gives a function preset; another firmware's names are rows.
constexpr std::array kFunctionNames{
    FunctionName{u"Start auto scan", CameraFunction::StartAutoScan},
    FunctionName{u"Stop a scan", CameraFunction::StopScan},
    FunctionName{u"Call OSD menu", CameraFunction::OsdMenu},
    FunctionName{u"Set manual limits", CameraFunction::SetManualLimits},
    FunctionName{u"Save manual limits", CameraFunction::SaveManualLimits},
    FunctionName{u"Auto-flip", CameraFunction::AutoFlip},
};

}  // namespace

std::optional<CameraFunction> FunctionNamed(const QString& presetName) {
    // Runs of inner whitespace shrink to one space too, so "start   AUTO scan" still matches;
    // table names must therefore be written with single spaces.
    const QString name = presetName.simplified();
    const auto row = std::ranges::find_if(kFunctionNames, [&](const FunctionName& r) {
        return name.compare(QString::fromUtf16(r.name), Qt::CaseInsensitive) == 0;
    });
    if (row == kFunctionNames.end()) return std::nullopt;
    return row->function;
}

std::optional<QString> FunctionPresetToken(CameraFunction function,
                                           const std::vector<PtzPreset>& presets) {
    // The first match in list order wins; a preset without a function yields nullopt, which never
    // equals `function`.
    const auto preset = std::ranges::find_if(
        presets, [&](const PtzPreset& p) { return FunctionNamed(p.name) == function; });
    if (preset == presets.end()) return std::nullopt;
    return preset->token;
}

}  // namespace onvif
