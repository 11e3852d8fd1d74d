#include "model/InetText.h"

#include <array>
#include <bit>
#include <cctype>
#include <optional>

namespace {

constexpr uint32_t kNotAnAddress = 0xFFFFFFFFu;

// One part as C reads a number literal: "0x" hexadecimal, a leading 0 octal, else decimal.
// Reads as far as the digits go; nothing when no digit was read or the value passes 32 bits.
std::optional<uint32_t> ReadPart(std::string_view text, size_t& at) {
    int base = 10;
    size_t digitsFrom = at;
    if (at < text.size() && text[at] == '0') {
        base = 8;
        if (at + 1 < text.size() && (text[at + 1] == 'x' || text[at + 1] == 'X')) {
            // "0x" without a hex digit reads as the single digit 0 followed by an 'x'.
            if (at + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[at + 2]))) {
                base = 16;
                digitsFrom = at + 2;
            }
        }
    }
    uint64_t value = 0;
    size_t pos = digitsFrom;
    for (; pos < text.size(); ++pos) {
        const unsigned char c = static_cast<unsigned char>(text[pos]);
        int digit = 0;
        if (std::isdigit(c)) {
            digit = c - '0';
        } else if (base == 16 && std::isxdigit(c)) {
            digit = std::tolower(c) - 'a' + 10;
        } else {
            break;
        }
        if (digit >= base) break;
        value = value * static_cast<uint64_t>(base) + static_cast<uint64_t>(digit);
        if (value > 0xFFFFFFFFu) return std::nullopt;
    }
    if (pos == digitsFrom) return std::nullopt;
    at = pos;
    return static_cast<uint32_t>(value);
}

// The standard parser's rules: one to four parts; every part but the last is one byte, the
// last fills the bytes that remain; after the address only blank space may follow the end.
std::optional<uint32_t> ParseHostOrder(std::string_view text) {
    static constexpr std::array<uint32_t, 4> kLastPartLimit{0xFFFFFFFFu, 0xFFFFFFu, 0xFFFFu, 0xFFu};
    uint32_t leading = 0;
    size_t parts = 0;
    size_t at = 0;
    for (;;) {
        if (at >= text.size() || !std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        const std::optional<uint32_t> part = ReadPart(text, at);
        if (!part) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            if (parts >= 3 || *part > 0xFFu) return std::nullopt;
            leading |= *part << (24 - 8 * parts);
            ++parts;
            ++at;
            continue;
        }
        if (at < text.size()) {
            const unsigned char c = static_cast<unsigned char>(text[at]);
            // A NUL ends the text for the C parser; a blank ends the address.
            if (c != '\0' && (c > 0x7F || !std::isspace(c))) return std::nullopt;
        }
        if (*part > kLastPartLimit[parts]) return std::nullopt;
        return leading | *part;
    }
}

}  // namespace

uint32_t HostToNet32(uint32_t value) {
    if constexpr (std::endian::native == std::endian::big) return value;
    return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

uint32_t InetAddr(std::string_view text) {
    const std::optional<uint32_t> address = ParseHostOrder(text);
    return address ? HostToNet32(*address) : kNotAnAddress;
}

std::string InetNtoa(uint32_t networkOrder) {
    const uint32_t host = NetToHost32(networkOrder);
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        if (!text.empty()) text += '.';
        text += std::to_string((host >> shift) & 0xFFu);
    }
    return text;
}
