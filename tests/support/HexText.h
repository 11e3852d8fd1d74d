#pragma once
// Bytes written as spaced upper-case hex ("FF 01 00"), so failures show whole frames.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

inline std::string HexText(const uint8_t* bytes, size_t n) {
    std::string text;
    for (size_t i = 0; i < n; ++i) {
        char part[4];
        std::snprintf(part, sizeof part, "%02X", bytes[i]);
        if (i > 0) text += ' ';
        text += part;
    }
    return text;
}

inline std::string HexText(const PelcoFrame& frame) {
    const auto bytes = frame.Bytes();
    return HexText(bytes.data(), bytes.size());
}

inline std::string HexText(const WireFrame& frame) {
    return HexText(frame.bytes.data(), frame.size);
}

// "FF 01 00" -> {0xFF, 0x01, 0x00}; the empty text gives no bytes.
inline std::vector<uint8_t> HexBytes(std::string_view text) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); i += 3) {
        const std::string part(text.substr(i, 2));
        bytes.push_back(static_cast<uint8_t>(std::stoul(part, nullptr, 16)));
    }
    return bytes;
}
