/*
 * Reads one CODE=VALUE text into a CannedReply and later lays that reply out as frame bytes.
 * ParseCannedReply checks the code before the value, since the code decides how large the value
 * may be. BuildReply then needs no check of its own and picks the protocol from the target.
 */
#include "CannedReply.h"

#include "FrameWords.h"
#include "Numbers.h"
#include "protocol/PelcoP.h"

std::optional<CannedReply> ParseCannedReply(std::string_view text, std::string* error) {
    // The first equals sign splits the text, so "a=1=2" leaves "1=2" as the value, which
    // ParseWhole refuses.
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        *error = "--reply wants CODE=VALUE, got '" + std::string(text) + "'";
        return std::nullopt;
    }
    const std::string_view code = text.substr(0, equals);
    CannedReply reply;
    long maxValue = 65535;
    if (code.size() == 1 && IsReplyCode(static_cast<uint8_t>(code[0]))) {
        reply.command2 = static_cast<uint8_t>(code[0]);
    } else if (code == "A1" || code == "a1" || code == "0xA1" || code == "0xa1") {
        reply.command2 = kReplyA1;
        // ReplyWords reads an A1 reply from data2 alone, so the value has to fit one byte and
        // data1 stays 0.
        maxValue = 255;
    } else {
        *error = "unknown reply code '" + std::string(code) + "' (use e g m o a c i k or A1)";
        return std::nullopt;
    }
    const auto value = ParseWhole(text.substr(equals + 1), 0, maxValue);
    if (!value) {
        *error = "reply value for '" + std::string(code) + "' must be 0.." +
                 std::to_string(maxValue) + ", got '" + std::string(text.substr(equals + 1)) + "'";
        return std::nullopt;
    }
    reply.value = static_cast<uint16_t>(*value);
    return reply;
}

WireFrame BuildReply(const CannedReply& reply, ReplyTarget target) {
    const auto high = static_cast<uint8_t>(reply.value >> 8);
    const auto low = static_cast<uint8_t>(reply.value & 0xFF);
    if (target.pelcoP) return MakePelcoPFrame(target.address, 0x00, reply.command2, high, low);
    return MakeFrame(target.address, 0x00, reply.command2, high, low);
}
