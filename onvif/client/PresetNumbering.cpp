/*
 * Numbers a camera's presets by running four rules over the whole list, strongest first, into a
 * map from number to list index. The token lookup rebuilds that map on every call, so it always
 * reflects the presets and operator numbers passed in.
 */
#include "onvif/client/PresetNumbering.h"

#include <QRegularExpression>
#include <array>
#include <functional>

namespace onvif {
namespace {

// "7" is 7; " 7", "07", "+7" and "7a" are not numbers.
std::optional<int> DecimalNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok, 10);
    // toInt alone would accept signs, leading zeros and outer spaces; comparing with the number
    // written back rejects them: "07" parses as 7, but "7" is not "07".
    if (!ok || !IsPresetNumber(number) || text != QString::number(number)) return std::nullopt;
    return number;
}

// "Preset 16", "preset016", "PRESET  16": the firmware's word and the number.
std::optional<int> FirmwareNumber(const QString& name) {
    // Leading zeros stay outside the captured group, so "preset016" yields "16", which
    // DecimalNumber accepts. "Preset 300" matches here too but fails its range check.
    static const QRegularExpression word(QStringLiteral("^preset\\s*0*([1-9][0-9]{0,2})$"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto match = word.match(name);
    if (!match.hasMatch()) return std::nullopt;
    return DecimalNumber(match.captured(1));
}

}  // namespace

bool IsPresetNumber(int number) {
    return number >= kFirstPresetNumber && number <= kLastPresetNumber;
}

std::map<int, std::size_t> NumberedPresets(const std::vector<PtzPreset>& presets,
                                           const std::map<QString, int>& numbersByToken) {
    const auto given = [&](const PtzPreset& preset) -> std::optional<int> {
        const auto entry = numbersByToken.find(preset.token);
        // An operator number outside 1..255 counts as not given, so the preset can still be
        // numbered by its name or token.
        if (entry == numbersByToken.end() || !IsPresetNumber(entry->second)) return std::nullopt;
        return entry->second;
    };
    const std::array<std::function<std::optional<int>(const PtzPreset&)>, 4> rules{
        given,
        [](const PtzPreset& p) { return DecimalNumber(p.name); },
        [](const PtzPreset& p) { return FirmwareNumber(p.name); },
        [](const PtzPreset& p) { return DecimalNumber(p.token); },
    };
    std::map<int, std::size_t> numbered;
    std::vector<bool> hasNumber(presets.size(), false);
    for (const auto& rule : rules) {
        // Each rule numbers only presets no earlier rule numbered, and takes free numbers.
        std::vector<bool> numberedNow = hasNumber;
        for (std::size_t i = 0; i < presets.size(); ++i) {
            if (hasNumber[i]) continue;
            const auto number = rule(presets[i]);
            if (!number) continue;
            // Marked even when the number is already taken: of two presets named "5", the first
            // listed keeps 5, and the second gets no number at all, even if its token is "9".
            numberedNow[i] = true;
            numbered.try_emplace(*number, i);
        }
        hasNumber = std::move(numberedNow);
    }
    return numbered;
}

std::optional<QString> PresetTokenOf(int number, const std::vector<PtzPreset>& presets,
                                     const std::map<QString, int>& numbersByToken) {
    const auto numbered = NumberedPresets(presets, numbersByToken);
    const auto found = numbered.find(number);
    if (found == numbered.end()) return std::nullopt;
    return presets[found->second].token;
}

QString PresetNameOf(int number) { return QString::number(number); }

}  // namespace onvif
