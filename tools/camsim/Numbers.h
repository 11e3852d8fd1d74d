#pragma once
// Whole-text number parsing for command-line values.
#include <optional>
#include <string_view>

// A decimal integer in [min, max] filling the whole text, else nothing.
std::optional<long> ParseWhole(std::string_view text, long min, long max);
// A decimal number of seconds greater than 0 filling the whole text, else nothing.
std::optional<double> ParsePositiveSeconds(std::string_view text);
