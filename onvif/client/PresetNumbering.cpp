/*
 * Translates between preset numbers and a camera's presets. PresetTokenOf searches the list twice,
 * by name and then by the settings' tokens, and PresetNameOf writes the plain decimal form that
 * the name search accepts.
 */
#include "onvif/client/PresetNumbering.h"

#include <algorithm>

namespace onvif {
namespace {

// "7" is 7; " 7", "07", "+7" and "7a" are names, not numbers.
std::optional<int> NumberNamed(const QString& name) {
    bool ok = false;
    const int number = name.toInt(&ok, 10);
    // Writing the number back and comparing rejects other spellings: "07" parses to 7, but 7 is
    // written "7". "256" is out of range, so it stays a plain name.
    if (!ok || !IsPresetNumber(number) || name != QString::number(number)) return std::nullopt;
    return number;
}

}  // namespace

bool IsPresetNumber(int number) {
    return number >= kFirstPresetNumber && number <= kLastPresetNumber;
}

std::optional<QString> PresetTokenOf(int number, const std::vector<PtzPreset>& presets,
                                     const std::map<QString, int>& numbersByToken) {
    if (!IsPresetNumber(number)) return std::nullopt;
    const auto named = std::find_if(presets.begin(), presets.end(), [number](const PtzPreset& p) {
        return NumberNamed(p.name) == number;
    });
    // With duplicates, the first preset in the camera's order wins.
    if (named != presets.end()) return named->token;
    const auto given = std::find_if(presets.begin(), presets.end(), [&](const PtzPreset& p) {
        const auto entry = numbersByToken.find(p.token);
        return entry != numbersByToken.end() && entry->second == number;
    });
    if (given != presets.end()) return given->token;
    return std::nullopt;
}

QString PresetNameOf(int number) { return QString::number(number); }

}  // namespace onvif
