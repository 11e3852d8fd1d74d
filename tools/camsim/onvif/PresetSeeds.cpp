/*
 * Gives a new camera its presets in steps that build on each other: None adds nothing, Numbered
 * adds a plain run of numbers, and Functions adds the same run and then six named entries.
 */
#include "PresetSeeds.h"

#include <array>
#include <utility>

void SeedPresets(OnvifCamera& camera, PresetSeed seed) {
    if (seed == PresetSeed::None) return;
    for (int number = 1; number <= kSeededPresets; ++number)
        camera.AddPreset(number, QStringLiteral("Preset %1").arg(number));
    if (seed != PresetSeed::Functions) return;
    // Written apart from the panel's own name table, so the simulator checks it.
    const std::array<std::pair<int, const char*>, 6> functions{{{33, "Auto-flip"},
                                                                {92, "Set manual limits"},
                                                                {93, "Save manual limits"},
                                                                {95, "Call OSD menu"},
                                                                {96, "Stop a scan"},
                                                                {99, "Start auto scan"}}};
    // The function numbers start at 33, above kSeededPresets (30), so no number is added twice; a
    // longer plain run would reach them.
    for (const auto& [number, name] : functions) camera.AddPreset(number, QString::fromUtf8(name));
}
