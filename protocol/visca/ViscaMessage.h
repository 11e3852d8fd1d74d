#pragma once
// One VISCA message as it goes on a serial line or after the IP header: a header byte, the
// body, the terminator 0xFF; 3 to 16 bytes. Kept in place, so building one allocates nothing.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace visca {

inline constexpr uint8_t kTerminator = 0xFF;
inline constexpr size_t kMaxMessage = 16;
// The header byte of a broadcast to every camera on the line.
inline constexpr uint8_t kBroadcast = 0x88;

struct Message {
    std::array<uint8_t, kMaxMessage> bytes{};
    uint8_t size = 0;

    Message() = default;
    Message(std::initializer_list<uint8_t> list);
    static Message Of(std::span<const uint8_t> bytes);

    std::span<const uint8_t> View() const { return {bytes.data(), size}; }
    bool operator==(const Message& other) const;
};

// The header byte from the controller (address 0) to the camera at address 1..7.
inline uint8_t CommandHeader(int address) { return static_cast<uint8_t>(0x80 | (address & 0x07)); }

}  // namespace visca
