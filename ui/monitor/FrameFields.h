#pragma once
// A row's bytes read as one frame of either dialect, in Pelco D's field names, so the words
// for both are found in one place.
#include <cstdint>
#include <optional>
#include <span>

// What the framing bytes say about the frame; the panel takes it either way.
enum class FrameDoubt : uint8_t { None, NoStart, NoEnd, BadChecksum };

struct FrameFields {
    int device = 0;  // the number the operator knows: Pelco P's wire address + 1
    uint8_t command1 = 0;
    uint8_t command2 = 0;
    uint8_t data1 = 0;
    uint8_t data2 = 0;
    FrameDoubt doubt = FrameDoubt::None;
};

// 7 bytes are a Pelco D frame, 8 a Pelco P one; anything else is no frame. Pelco P's focus
// bits move back to where Pelco D has them; its extended commands and replies (an odd data
// byte 2) are read as they are.
std::optional<FrameFields> ReadFrameFields(std::span<const uint8_t> bytes);
