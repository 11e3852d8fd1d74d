#pragma once
// The operator's names of a Pelco camera's presets, kept in the profile per device number:
// `[PresetNames]` "Camera<n>" holds number=name pairs (ProfilePairs), at most
// kPresetNameLength characters a name.
#include <QString>
#include <map>
#include <string_view>

class Profile;

inline constexpr std::string_view kPresetNamesSection = "PresetNames";

class PelcoPresetNames {
public:
    explicit PelcoPresetNames(Profile& profile) : profile_(profile) {}

    // Preset number -> name, for one device number.
    std::map<int, QString> NamesOf(int camera) const;
    // An empty name forgets it.
    void Name(int camera, int preset, const QString& name);

private:
    Profile& profile_;
};
