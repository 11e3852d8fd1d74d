#pragma once
// The caption of every error box the panel shows.
#include <string_view>

inline constexpr std::string_view kErrorCaption = "Ошибка";
