#pragma once
// One codec per wire protocol: where a frame lies in a received stream, which camera a frame is
// for, and what it says, in no language (the line monitor puts the words in, the position
// reading takes the values). Each protocol's encoding lives with its codec too
// (PelcoCodec::Encode); it is not part of this interface, since each protocol encodes from its
// own commands. A protocol whose frames are longer than WireFrame::kMaxSize cannot be sent.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "protocol/WireFrame.h"

// What the framing bytes say about the frame; the panel takes it either way.
enum class FrameDoubt : uint8_t { None, NoStart, NoEnd, BadChecksum };

// The directions and lens motions of a motion frame, as bits.
enum MotionBit : uint8_t {
    kMoveLeft = 0x01,
    kMoveRight = 0x02,
    kMoveUp = 0x04,
    kMoveDown = 0x08,
    kMoveZoomTele = 0x10,
    kMoveZoomWide = 0x20,
    kMoveFocusFar = 0x40,
    kMoveFocusNear = 0x80,
};

struct FrameMeaning {
    enum class Kind : uint8_t {
        Stop,
        Motion,       // bits, panSpeed, tiltSpeed
        SetPreset,    // value: the preset
        ClearPreset,  // value: the preset
        GoToPreset,   // value: the preset
        AuxOn,        // value: the AUX number
        AuxOff,       // value: the AUX number
        QueryPan,
        QueryTilt,
        QueryZoom,
        AnswerPan,   // value: hundredths of a degree
        AnswerTilt,  // value: hundredths of a degree
        AnswerZoom,  // value: 0..65535
        Reply,       // replyCode, value
        Unknown,     // raw
    };

    Kind kind = Kind::Unknown;
    int device = 0;  // the number the operator knows (Pelco P: the wire address + 1)
    uint8_t bits = 0;
    uint8_t panSpeed = 0;
    uint8_t tiltSpeed = 0;
    int value = 0;
    uint8_t replyCode = 0;
    // The command and data bytes as they are, for a frame nobody knows.
    std::array<uint8_t, 4> raw{};
    FrameDoubt doubt = FrameDoubt::None;
    bool operator==(const FrameMeaning&) const = default;
};

// Where the next frame lies in received bytes: skip bytes before it, then length bytes of
// frame; length 0 when no whole frame is there yet (skip may still drop strays).
struct FrameSpan {
    size_t skip = 0;
    size_t length = 0;
    bool operator==(const FrameSpan&) const = default;
};

class FrameCodec {
public:
    virtual ~FrameCodec() = default;
    virtual FrameProtocol Protocol() const = 0;
    virtual FrameSpan Split(std::span<const uint8_t> stream) const = 0;
    // What a frame of this protocol says; none when the bytes cannot be one (wrong length).
    virtual std::optional<FrameMeaning> Read(std::span<const uint8_t> frame) const = 0;
};

// The codec of a frame by its bytes: 7 are Pelco D, 8 Pelco P; null for any other length.
const FrameCodec* CodecOfBytes(std::span<const uint8_t> frame);
const FrameCodec& CodecOf(FrameProtocol protocol);
// Read by the codec of its bytes.
std::optional<FrameMeaning> ReadFrame(std::span<const uint8_t> frame);
