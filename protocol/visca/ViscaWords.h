#pragma once
// What one VISCA packet says, as neutral word ids and numbers: the line monitor (ui/monitor)
// turns them into the operator's words, so this layer holds no text.
#include <cstdint>
#include <optional>

#include "protocol/visca/ViscaCommands.h"
#include "protocol/visca/ViscaSplit.h"

namespace visca {

enum class WordId : uint8_t {
    PanTilt,  // pan, tilt, panSpeed, tiltSpeed
    PanTiltStop,
    Home,
    ZoomTele,  // speed
    ZoomWide,  // speed
    ZoomStop,
    FocusFar,   // speed
    FocusNear,  // speed
    FocusStop,
    FocusAuto,
    FocusManual,
    MemorySet,     // memory
    MemoryRecall,  // memory
    MemoryReset,   // memory
    MenuToggle,
    AddressSet,  // the broadcast; AddressSetBack when it comes back (memory: next address)
    AddressSetBack,
    IfClear,
    AskPanTilt,
    AskZoom,
    Ack,            // socket
    Completion,     // socket
    AnswerPanTilt,  // panPosition, tiltPosition
    AnswerZoom,     // zoomPosition
    Answer,         // an inquiry's answer of another kind
    Error,          // socket, error
    ControlReset,
    ResetDone,
    SequenceError,
    MessageError,
    Unknown,
};

struct Words {
    WordId id = WordId::Unknown;
    int camera = 0;  // the camera addressed or replying, 1..7; 0 for a broadcast
    PanDirection pan = PanDirection::Stop;
    TiltDirection tilt = TiltDirection::Stop;
    uint8_t panSpeed = 0;
    uint8_t tiltSpeed = 0;
    uint8_t speed = 0;
    uint8_t memory = 0;
    int socket = 0;
    uint8_t error = 0;  // an ErrorCode, or what the camera sent
    int panPosition = 0;
    int tiltPosition = 0;
    int zoomPosition = 0;
    std::optional<uint32_t> sequence;  // VISCA over IP only
};

Words WordsOf(const Message& message);
Words WordsOf(const IpPacket& packet);

}  // namespace visca
