#include "model/DeviceIpMap.h"

#include <cstddef>

#include "model/AppSettings.h"

namespace {

// Only tokens that begin before this position are read; a token begun is read whole.
constexpr size_t kReadLimit = 32;

bool IsDigit(std::string_view text, size_t pos) {
    return pos < text.size() && text[pos] >= '0' && text[pos] <= '9';
}

// A number of one or two digits at pos (which holds a digit); moves pos past it.
// Three or more digits in a row are read as consecutive numbers.
int ReadNumber(std::string_view text, size_t& pos) {
    int number = text[pos++] - '0';
    if (IsDigit(text, pos)) number = number * 10 + (text[pos++] - '0');
    return number;
}

}  // namespace

void ApplyGroupString(DeviceIpMap& map, std::string_view text, uint32_t endpoint) {
    size_t pos = 0;
    int rangeStart = 0;
    while (pos < kReadLimit && pos < text.size()) {
        const char c = text[pos];
        if (c == ',') {
            rangeStart = 0;
            ++pos;
        } else if (IsDigit(text, pos)) {
            const int number = ReadNumber(text, pos);
            if (number > kMaxDeviceAddress) return;
            map.entries[static_cast<size_t>(number)] = endpoint;
            rangeStart = number;
        } else if (c == '-' && IsDigit(text, pos + 1)) {
            ++pos;
            const int end = ReadNumber(text, pos);
            if (end > kMaxDeviceAddress) return;
            for (int address = rangeStart; address <= end; ++address)
                map.entries[static_cast<size_t>(address)] = endpoint;
            rangeStart = 0;
        } else {
            // Any other character, and a '-' without a digit after it (at the end of the
            // text too), ends the reading; what was assigned stays.
            return;
        }
    }
}

void BuildDeviceIpMap(DeviceIpMap& map, const AppSettings& settings) {
    // Addresses that no group names go to the first endpoint.
    map.entries.fill(settings.IPAddress[0]);
    for (int n = 0; n < kEndpointCount; ++n)
        ApplyGroupString(map, settings.StringNum[static_cast<size_t>(n)],
                         settings.IPAddress[static_cast<size_t>(n)]);
}
