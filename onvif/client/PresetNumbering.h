#pragma once
// The operator's preset numbers 1..255 over a camera's presets. Preset N is, in this order:
// the preset the operator gave N; a preset named "N"; one named the firmware's word and N
// ("Preset 16", "preset016", any case); the preset whose token is "N". A preset the operator
// numbered is never another number by its name or token, and a preset numbered by its name
// is never another by its token; a name that only contains a number ("Парковка 2") is none.
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "onvif/PtzReplies.h"

namespace onvif {

inline constexpr int kFirstPresetNumber = 1;
inline constexpr int kLastPresetNumber = 255;

bool IsPresetNumber(int number);

// Each number that names a preset, with the index of that preset in `presets`.
std::map<int, std::size_t> NumberedPresets(const std::vector<PtzPreset>& presets,
                                           const std::map<QString, int>& numbersByToken);

// The token of preset `number`, or nullopt when no camera preset has it.
std::optional<QString> PresetTokenOf(int number, const std::vector<PtzPreset>& presets,
                                     const std::map<QString, int>& numbersByToken);

// The name a new preset saved as `number` gets.
QString PresetNameOf(int number);

}  // namespace onvif
