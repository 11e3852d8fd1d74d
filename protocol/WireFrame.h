#pragma once
// The bytes of one frame as a link carries them: the 7 bytes of a Pelco D frame, the 8 of a
// Pelco P one, or up to kMaxSize of a protocol with longer frames. The send path and both links
// take this type; a PelcoFrame converts to it byte for byte.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "protocol/PelcoFrame.h"

struct AppSettings;

// The profile value "Protocol": the index in the configuration dialog's list.
// Visca and ViscaIp (with the 8-byte header) only name the line monitor's rows of a VISCA camera;
// "Protocol" is only ever D or P.
enum class FrameProtocol : int32_t { PelcoD = 0, PelcoP = 1, Visca = 2, ViscaIp = 3 };

// Pelco P for the value 1; Pelco D for 0 and for any value the list does not have.
FrameProtocol ProtocolOf(const AppSettings& settings);

struct WireFrame {
    static constexpr size_t kMaxSize = 16;

    std::array<uint8_t, kMaxSize> bytes{};  // the bytes past size stay 0
    uint8_t size = 0;

    WireFrame() = default;
    // Implicit on purpose: a Pelco D frame goes everywhere a frame goes, unchanged.
    WireFrame(const PelcoFrame& frame);  // NOLINT(google-explicit-constructor)
    // The first kMaxSize bytes at most.
    static WireFrame Of(std::span<const uint8_t> bytes);

    std::span<const uint8_t> Bytes() const { return {bytes.data(), size}; }
    bool operator==(const WireFrame&) const = default;
};

// The dialect of a Pelco frame by its size: 8 bytes are Pelco P, anything else Pelco D.
FrameProtocol ProtocolOf(const WireFrame& frame);
