#pragma once
// The codes (command2) of the camera replies that the panel stores, in the order of
// ReplyValues::values, and the one of its 8-bit slot.
#include <array>
#include <cstdint>

inline constexpr std::array<uint8_t, 8> kReplySlotCodes{'e', 'g', 'm', 'o', 'a', 'c', 'i', 'k'};
inline constexpr uint8_t kReplyA1Code = 0xA1;
