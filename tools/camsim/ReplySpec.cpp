/*
 * Turns the CODE=VALUE text of a canned reply into a ReplySpec, and a ReplySpec into a frame for a
 * given address. Parsing settles the code first, since the code decides how large the value may
 * be.
 */
#include "ReplySpec.h"

#include "FrameWords.h"
#include "Numbers.h"

std::optional<ReplySpec> ParseReplySpec(std::string_view text, std::string* error) {
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        *error = "--reply wants CODE=VALUE, got '" + std::string(text) + "'";
        return std::nullopt;
    }
    const std::string_view code = text.substr(0, equals);
    ReplySpec spec;
    // The value fills two data bytes, except for A1, which is limited to 255.
    long maxValue = 65535;
    if (code.size() == 1 && IsReplyCode(static_cast<uint8_t>(code[0]))) {
        spec.command2 = static_cast<uint8_t>(code[0]);
    } else if (code == "A1" || code == "a1" || code == "0xA1" || code == "0xa1") {
        spec.command2 = kReplyA1;
        maxValue = 255;
    } else {
        *error = "unknown reply code '" + std::string(code) + "' (use e g m o a c i k or A1)";
        return std::nullopt;
    }
    // Everything after the first '=' must be the number, so "e=1=2" and "e=" are judged on "1=2"
    // and on empty text.
    const auto value = ParseWhole(text.substr(equals + 1), 0, maxValue);
    if (!value) {
        *error = "reply value for '" + std::string(code) + "' must be 0.." +
                 std::to_string(maxValue) + ", got '" + std::string(text.substr(equals + 1)) +
                 "'";
        return std::nullopt;
    }
    spec.value = static_cast<uint16_t>(*value);
    return spec;
}

// A value of 300 (0x012C) is sent as data1 0x01 and data2 0x2C.
PelcoFrame BuildReply(const ReplySpec& spec, uint8_t address) {
    return MakeFrame(address, 0x00, spec.command2, static_cast<uint8_t>(spec.value >> 8),
                     static_cast<uint8_t>(spec.value & 0xFF));
}
