/*
 * Classifies one message from the line and decodes the position answers. ReadReply() starts from
 * NotAReply and changes the kind only when header, length and second byte fit a known form. The
 * position readers then take a completion and check its data themselves, so a caller can try both
 * on the same reply.
 */
#include "protocol/visca/ViscaReply.h"

#include <algorithm>
#include <span>

namespace visca {

namespace {

// Four bytes 0p 0q 0r 0s as the 16-bit value pqrs; nothing when a byte has its high nibble set.
std::optional<uint16_t> Nibbles(std::span<const uint8_t> four) {
    // Each byte adds four bits: 01 02 03 04 becomes 0x1234.
    uint16_t value = 0;
    for (const uint8_t byte : four) {
        if (byte > 0x0F) return std::nullopt;
        value = static_cast<uint16_t>(value << 4 | byte);
    }
    return value;
}

}  // namespace

Reply ReadReply(const Message& message) {
    Reply reply;
    const auto bytes = message.View();
    if (bytes.size() < 3 || bytes.back() != kTerminator) return reply;
    if (bytes[0] == kBroadcast) {
        if (bytes.size() == 4 && bytes[1] == 0x30) {
            reply.kind = ReplyKind::AddressSet;
            reply.nextAddress = bytes[2];
        } else if (bytes.size() == 5 && bytes[1] == 0x01 && bytes[2] == 0x00 && bytes[3] == 0x01) {
            reply.kind = ReplyKind::IfClear;
        }
        return reply;
    }
    // A reply comes from a camera (9..F in the high nibble) to the controller (0 below it).
    if (bytes[0] < 0x90 || (bytes[0] & 0x0F) != 0) return reply;
    // A header of 90 is camera 1 and F0 is camera 7. Commands start with 8x and were turned away
    // above, so an echo of the panel's own packets is no reply.
    reply.camera = (bytes[0] >> 4) - 8;
    const uint8_t kind = bytes[1] & 0xF0;
    reply.socket = bytes[1] & 0x0F;
    if (bytes.size() == 5 && bytes[1] == 0x01 && bytes[2] == 0x00 && bytes[3] == 0x01) {
        reply.kind = ReplyKind::IfClear;
    } else if (kind == 0x40 && bytes.size() == 3) {
        reply.kind = ReplyKind::Ack;
    } else if (kind == 0x50) {
        reply.kind = ReplyKind::Completion;
        // Header, kind byte and terminator are not data: the 7-byte zoom answer leaves 4 bytes,
        // and a bare completion leaves 0.
        reply.dataSize = static_cast<uint8_t>(bytes.size() - 3);
        std::copy(bytes.begin() + 2, bytes.end() - 1, reply.data.begin());
    } else if (kind == 0x60 && bytes.size() == 4) {
        reply.kind = ReplyKind::Error;
        reply.error = bytes[2];
    }
    return reply;
}

std::optional<PanTiltPosition> PanTiltPositionOf(const Reply& reply) {
    // Socket 0 marks an inquiry's answer, and the data length tells the two answers apart: 8 bytes
    // for pan and tilt, 4 for zoom.
    if (reply.kind != ReplyKind::Completion || reply.socket != 0 || reply.dataSize != 8)
        return std::nullopt;
    const auto pan = Nibbles({reply.data.data(), 4});
    const auto tilt = Nibbles({reply.data.data() + 4, 4});
    if (!pan || !tilt) return std::nullopt;
    // The 16 bits are read as signed: 0F 0F 0F 0E is 0xFFFE, a position of -2.
    return PanTiltPosition{static_cast<int16_t>(*pan), static_cast<int16_t>(*tilt)};
}

std::optional<int> ZoomPositionOf(const Reply& reply) {
    if (reply.kind != ReplyKind::Completion || reply.socket != 0 || reply.dataSize != 4)
        return std::nullopt;
    const auto zoom = Nibbles({reply.data.data(), 4});
    if (!zoom) return std::nullopt;
    return *zoom;
}

}  // namespace visca
