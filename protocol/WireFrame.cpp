/*
 * Builds a link's frame from raw bytes and tells Pelco D from Pelco P, by the stored setting or by
 * the frame's length.
 */
#include "protocol/WireFrame.h"

#include <algorithm>

#include "model/AppSettings.h"

namespace {
constexpr uint8_t kPelcoPFrameSize = 8;
}  // namespace

FrameProtocol ProtocolOf(const AppSettings& settings) {
    return settings.Protocol == static_cast<int32_t>(FrameProtocol::PelcoP) ? FrameProtocol::PelcoP
                                                                            : FrameProtocol::PelcoD;
}

WireFrame::WireFrame(const PelcoFrame& frame) : WireFrame(Of(frame.Bytes())) {}

WireFrame WireFrame::Of(std::span<const uint8_t> from) {
    // Starts zeroed, because the defaulted == also compares the bytes past size.
    WireFrame frame;
    // Cut before the cast: 20 bytes give size 16.
    frame.size = static_cast<uint8_t>(std::min(from.size(), kMaxSize));
    std::copy_n(from.begin(), frame.size, frame.bytes.begin());
    return frame;
}

FrameProtocol ProtocolOf(const WireFrame& frame) {
    return frame.size == kPelcoPFrameSize ? FrameProtocol::PelcoP : FrameProtocol::PelcoD;
}
