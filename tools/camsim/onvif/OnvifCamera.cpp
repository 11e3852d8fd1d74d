#include "OnvifCamera.h"

#include <algorithm>

namespace {

std::optional<int> TokenNumber(const QString& token) {
    bool ok = false;
    // Text such as "01" also reads as 1, so it finds preset 1.
    const int number = token.toInt(&ok);
    return ok && number >= 1 && number <= kMaxPresets ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

const std::vector<QString>& AuxiliaryCommands() {
    static const std::vector<QString> commands{
        QStringLiteral("tt:Wiper|On"), QStringLiteral("tt:Wiper|Off"),
        QStringLiteral("tt:IRLamp|On"), QStringLiteral("tt:IRLamp|Off")};
    return commands;
}

std::optional<QString> OnvifCamera::SetPreset(const QString& name,
                                              const std::optional<QString>& token) {
    int number = 0;
    if (token) {
        const auto named = TokenNumber(*token);
        if (!named || !presets_.count(*named)) return std::nullopt;
        number = *named;
    } else {
        // Takes the lowest free number: with 1, 2 and 4 in use it is 3. Zero means "none found",
        // which is unambiguous because tokens start at 1.
        for (int candidate = 1; candidate <= kMaxPresets && !number; ++candidate) {
            if (!presets_.count(candidate)) number = candidate;
        }
        if (!number) return std::nullopt;
    }
    // Built from the number, so the token stored and returned is "1" even if the client wrote
    // "01".
    const QString text = QString::number(number);
    const QString shown = name.isEmpty() ? QStringLiteral("Preset %1").arg(number) : name;
    presets_[number] = StoredPreset{text, shown, motion_.Position()};
    return text;
}

bool OnvifCamera::GotoPreset(const QString& token) {
    const auto number = TokenNumber(token);
    const auto it = number ? presets_.find(*number) : presets_.end();
    if (it == presets_.end()) return false;
    motion_.JumpTo(it->second.point);
    lastRecalled_ = token;
    return true;
}

void OnvifCamera::AddPreset(int number, const QString& name) {
    presets_[number] = StoredPreset{QString::number(number), name, PtzPoint{}};
}

bool OnvifCamera::RemovePreset(const QString& token) {
    const auto number = TokenNumber(token);
    return number && presets_.erase(*number) != 0;
}

std::vector<StoredPreset> OnvifCamera::Presets() const {
    std::vector<StoredPreset> list;
    for (const auto& [number, preset] : presets_) list.push_back(preset);
    return list;
}

bool OnvifCamera::SkipsStop(bool ignoreFirst) {
    if (!ignoreFirst || stopSkipped_) return false;
    stopSkipped_ = true;
    return true;
}

bool OnvifCamera::Auxiliary(const QString& command) {
    const auto& known = AuxiliaryCommands();
    // Past this check the command ends in either |On or |Off, which is why the else branch below
    // can take it for Off.
    if (std::find(known.begin(), known.end(), command) == known.end()) return false;
    // "tt:Wiper|On" gives "tt:Wiper", the form AuxiliaryOn expects.
    const QString output = command.section(u'|', 0, 0);
    if (command.endsWith(u"|On"))
        auxOn_.insert(output);
    else
        auxOn_.erase(output);
    return true;
}
