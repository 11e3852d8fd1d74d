#pragma once
// The operator's preset numbers 1..255 over a camera's presets: a preset named with the
// decimal number N is N; the settings number others by token. A name wins over the settings.
#include <QString>
#include <map>
#include <optional>
#include <vector>

#include "onvif/PtzReplies.h"

namespace onvif {

inline constexpr int kFirstPresetNumber = 1;
inline constexpr int kLastPresetNumber = 255;

bool IsPresetNumber(int number);

// The token of preset `number`, or nullopt when no camera preset has it.
std::optional<QString> PresetTokenOf(int number, const std::vector<PtzPreset>& presets,
                                     const std::map<QString, int>& numbersByToken);

// The name a preset saved as `number` gets.
QString PresetNameOf(int number);

}  // namespace onvif
