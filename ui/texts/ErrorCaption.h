#pragma once
// The caption of every error box the panel shows.
#include <string_view>

#include "ui/texts/TranslationMarker.h"

inline constexpr std::string_view kErrorCaption = DRAVENT_TRANSLATE_NOOP("MessageBoxes", "Ошибка");
