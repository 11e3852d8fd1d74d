/*
 * Parses numbers with from_chars, which skips no leading blanks and takes no plus sign, so " 5",
 * "+5" and "5x" give nothing.
 */
#include "Numbers.h"

#include <charconv>

std::optional<long> ParseWhole(std::string_view text, long min, long max) {
    long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> ParsePositiveSeconds(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format stops "1e3" at the e, short of end. The test !(value > 0) also refuses
    // "nan", which value <= 0 would let through.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // An upper bound keeps the deadline arithmetic far from overflow.
    if (text.empty() || ec != std::errc{} || ptr != end || !(value > 0) || value > 1e7) {
        return std::nullopt;
    }
    return value;
}
