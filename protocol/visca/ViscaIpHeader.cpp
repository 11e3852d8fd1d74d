/*
 * Puts the VISCA over IP header in front of a message and reads it back from received bytes.
 * Numbers are written and read byte by byte, high byte first, so the host's byte order plays no
 * part.
 */
#include "protocol/visca/ViscaIpHeader.h"

#include <algorithm>

#include "protocol/visca/ViscaCommands.h"

namespace visca {

Datagram WithHeader(PayloadType type, std::span<const uint8_t> payload, uint32_t sequence) {
    Datagram datagram;
    // The cap keeps the copy inside the datagram's fixed array, and the header states the capped
    // length.
    const size_t length = std::min(payload.size(), kMaxMessage);
    const auto t = static_cast<uint16_t>(type);
    datagram.bytes[0] = static_cast<uint8_t>(t >> 8);
    datagram.bytes[1] = static_cast<uint8_t>(t);
    datagram.bytes[2] = static_cast<uint8_t>(length >> 8);
    datagram.bytes[3] = static_cast<uint8_t>(length);
    // Shifts of 24, 16, 8 and 0 bits: a 5-byte inquiry with sequence 258 starts 01 10 00 05 00 00
    // 01 02.
    for (int i = 0; i < 4; ++i) {
        datagram.bytes[4 + i] = static_cast<uint8_t>(sequence >> (8 * (3 - i)));
    }
    std::copy_n(payload.begin(), length, datagram.bytes.begin() + kIpHeaderSize);
    datagram.size = static_cast<uint8_t>(kIpHeaderSize + length);
    return datagram;
}

Datagram WithHeader(const Message& message, uint32_t sequence) {
    return WithHeader(IsInquiry(message) ? PayloadType::Inquiry : PayloadType::Command,
                      message.View(), sequence);
}

Datagram ControlReset(uint32_t sequence) {
    const uint8_t reset = 0x01;
    return WithHeader(PayloadType::Control, {&reset, 1}, sequence);
}

std::optional<IpHeader> ReadIpHeader(std::span<const uint8_t> bytes) {
    // Checked before any byte is read. The length field is returned as the peer sent it and is not
    // compared with the bytes present.
    if (bytes.size() < kIpHeaderSize) return std::nullopt;
    IpHeader header;
    header.type = static_cast<uint16_t>(bytes[0] << 8 | bytes[1]);
    header.length = static_cast<uint16_t>(bytes[2] << 8 | bytes[3]);
    for (int i = 0; i < 4; ++i) header.sequence = header.sequence << 8 | bytes[4 + i];
    return header;
}

ControlAnswer ReadControlReply(std::span<const uint8_t> payload) {
    if (payload.size() == 1 && payload[0] == 0x01) return ControlAnswer::ResetDone;
    // Two-byte replies starting with 0F report an error, with the second byte telling which; other
    // contents give Unknown.
    if (payload.size() == 2 && payload[0] == 0x0F) {
        if (payload[1] == 0x01) return ControlAnswer::SequenceError;
        if (payload[1] == 0x02) return ControlAnswer::MessageError;
    }
    return ControlAnswer::Unknown;
}

}  // namespace visca
