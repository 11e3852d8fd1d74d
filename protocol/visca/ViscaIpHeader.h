#pragma once
// VISCA over IP: every datagram starts with an 8-byte header (payload type, payload length,
// sequence number, each big-endian) before one VISCA message or one control message.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "protocol/visca/ViscaMessage.h"

namespace visca {

enum class PayloadType : uint16_t {
    Command = 0x0100,
    Inquiry = 0x0110,
    Reply = 0x0111,
    DeviceSetting = 0x0120,
    Control = 0x0200,
    ControlReply = 0x0201,
};

inline constexpr size_t kIpHeaderSize = 8;

struct IpHeader {
    uint16_t type = 0;  // a PayloadType, or what the peer sent
    uint16_t length = 0;
    uint32_t sequence = 0;
};

// A header and its payload as one datagram.
struct Datagram {
    std::array<uint8_t, kIpHeaderSize + kMaxMessage> bytes{};
    uint8_t size = 0;
    std::span<const uint8_t> View() const { return {bytes.data(), size}; }
};

// The message behind its header: a command's type is Command, an inquiry's Inquiry.
Datagram WithHeader(const Message& message, uint32_t sequence);
Datagram WithHeader(PayloadType type, std::span<const uint8_t> payload, uint32_t sequence);
// 02 00 00 01 ssssssss 01: the camera starts counting sequence numbers anew.
Datagram ControlReset(uint32_t sequence);

// The header at the start of bytes; nothing when fewer than 8 bytes are there.
std::optional<IpHeader> ReadIpHeader(std::span<const uint8_t> bytes);

// What a control reply (type 0x0201) says.
enum class ControlAnswer : uint8_t { ResetDone, SequenceError, MessageError, Unknown };
ControlAnswer ReadControlReply(std::span<const uint8_t> payload);

}  // namespace visca
