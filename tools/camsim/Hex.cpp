/*
 * Spells each byte as two digits, high half first, so 5 becomes "05"; no bytes give an empty text.
 */
#include "Hex.h"

std::string HexByte(uint8_t byte) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[byte >> 4], kDigits[byte & 0x0F]};
}

std::string HexBytes(std::span<const uint8_t> bytes) {
    std::string text;
    for (uint8_t byte : bytes) {
        if (!text.empty()) text += ' ';
        text += HexByte(byte);
    }
    return text;
}
