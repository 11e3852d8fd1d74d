#pragma once
// What a camera's VISCA message says: acknowledgement, completion (with an inquiry's answer),
// an error, or a broadcast coming back round the line.
#include <array>
#include <cstdint>
#include <optional>

#include "protocol/visca/ViscaMessage.h"

namespace visca {

enum class ReplyKind : uint8_t {
    Ack,         // y0 4z FF: taken into socket z
    Completion,  // y0 5z FF, or y0 50 ... FF with an inquiry's answer
    Error,       // y0 6z ee FF
    AddressSet,  // 88 30 0w FF back from the last camera: w is one past the last address
    IfClear,     // 88 01 00 01 FF back round the line (or z0 01 00 01 FF)
    NotAReply,   // a command, or bytes that mean nothing
};

enum class ErrorCode : uint8_t {
    MessageLength = 0x01,
    Syntax = 0x02,
    BufferFull = 0x03,
    Cancelled = 0x04,
    NoSocket = 0x05,
    NotExecutable = 0x41,
};

struct Reply {
    ReplyKind kind = ReplyKind::NotAReply;
    int camera = 0;        // the replying camera's address 1..7 (y - 8)
    int socket = 0;        // z
    uint8_t error = 0;     // an ErrorCode, or what the camera sent
    uint8_t dataSize = 0;  // an answer's bytes between 50 and FF
    std::array<uint8_t, kMaxMessage> data{};
    int nextAddress = 0;  // AddressSet's w
};

Reply ReadReply(const Message& message);

struct PanTiltPosition {
    int16_t pan = 0;
    int16_t tilt = 0;
};
// The answer to 8x 09 06 12 FF: y0 50 0w 0w 0w 0w 0z 0z 0z 0z FF.
std::optional<PanTiltPosition> PanTiltPositionOf(const Reply& reply);
// The answer to 8x 09 04 47 FF: y0 50 0p 0q 0r 0s FF.
std::optional<int> ZoomPositionOf(const Reply& reply);

}  // namespace visca
