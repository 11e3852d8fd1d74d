/*
 * Keeps one profile entry per device number and changes a name by reading the whole entry, editing
 * the pairs and writing it back.
 */
#include "ui/presets/PelcoPresetNames.h"

#include <string>

#include "ipcam/ProfilePairs.h"
#include "platform/Profile.h"

namespace {

std::string KeyOf(int camera) { return "Camera" + std::to_string(camera); }

}  // namespace

std::map<int, QString> PelcoPresetNames::NamesOf(int camera) const {
    const QString text =
        QString::fromStdString(profile_.GetText(kPresetNamesSection, KeyOf(camera), ""));
    std::map<int, QString> names;
    for (const auto& [key, name] : PairsOf<QString>(text, PresetNameOfText)) {
        // Keys outside 1 to 255 are skipped, so the next Name call for this camera also drops them
        // from the profile.
        if (const auto number = NumberIn(1, 255)(key)) names[*number] = name;
    }
    return names;
}

void PelcoPresetNames::Name(int camera, int preset, const QString& name) {
    // Text keys sort "10" before "2"; NamesOf restores numeric order when reading.
    std::map<QString, QString> pairs;
    for (const auto& [number, kept] : NamesOf(camera)) pairs[QString::number(number)] = kept;
    const QString trimmed = name.trimmed().left(kPresetNameLength);
    if (trimmed.isEmpty())
        pairs.erase(QString::number(preset));
    else
        pairs[QString::number(preset)] = trimmed;
    profile_.WriteText(kPresetNamesSection, KeyOf(camera),
                       PairsText(pairs, PresetNameText).toStdString());
}
