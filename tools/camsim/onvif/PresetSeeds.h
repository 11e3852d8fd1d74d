#pragma once
// The presets a simulated camera starts with, as the firmware the seed stands for ships them.
#include "OnvifCamera.h"
#include "OnvifOptions.h"

inline constexpr int kSeededPresets = 30;

void SeedPresets(OnvifCamera& camera, PresetSeed seed);
