// ApplyGroupString over arbitrary text: it stays inside the text, only ever writes the
// endpoint, and ignores what lies beyond the end of its reading.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "model/DeviceIpMap.h"

namespace {

// A token that begins at position 31 is at most "-NN", so nothing from here on is ever read.
constexpr size_t kReadEnd = 34;

// Entries before the call: distinct, and none equal to any endpoint derived below.
DeviceIpMap Before() {
    DeviceIpMap map;
    for (size_t a = 0; a < map.entries.size(); ++a) map.entries[a] = 0x0A000000u + a;
    return map;
}

// Differs with the text so the fuzzer cannot tune the code to one endpoint value.
uint32_t EndpointOf(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    return hash | 0x80000000u;
}

// Applies a copy in a buffer of exactly its length, so any read past it trips ASan.
DeviceIpMap Applied(std::string_view text, uint32_t endpoint) {
    const std::unique_ptr<char[]> exact(new char[text.size()]);
    std::copy(text.begin(), text.end(), exact.get());
    DeviceIpMap map = Before();
    ApplyGroupString(map, std::string_view(exact.get(), text.size()), endpoint);
    return map;
}

size_t ReadableLength(std::string_view text) {
    size_t n = 0;
    while (n < text.size() &&
           ((text[n] >= '0' && text[n] <= '9') || text[n] == ',' || text[n] == '-'))
        ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const uint32_t endpoint = EndpointOf(text);
    const DeviceIpMap before = Before();
    const DeviceIpMap after = Applied(text, endpoint);

    bool changed = false;
    for (size_t a = 0; a < after.entries.size(); ++a) {
        FUZZ_CHECK(after.entries[a] == before.entries[a] || after.entries[a] == endpoint);
        changed = changed || after.entries[a] != before.entries[a];
    }
    // Every assignment needs a digit within the readable part.
    const std::string_view readable = text.substr(0, ReadableLength(text));
    if (readable.find_first_of("0123456789") == std::string_view::npos) FUZZ_CHECK(!changed);

    // The reading ends at the first character outside [0-9,-] anyway.
    FUZZ_CHECK(Applied(readable, endpoint).entries == after.entries);
    // Tokens that begin at position 32 or later never count.
    if (text.size() > kReadEnd)
        FUZZ_CHECK(Applied(text.substr(0, kReadEnd), endpoint).entries == after.entries);
    return 0;
}
