/*
 * Aligns the receive buffer to a frame and, when a tap is listening, reports the bytes dropped on
 * the way.
 */
#include "links/AlignTellingStrays.h"

#include <algorithm>
#include <array>

#include "protocol/LineTap.h"

bool AlignTellingStrays(ReceiveBuffer& buffer, FrameProtocol protocol, LineTap* tap,
                        const LineLink& link) {
    if (tap == nullptr || !tap->Enabled()) return buffer.AlignFrame(protocol);
    // Aligning only ever drops bytes from the front, so the front before it holds them.
    std::array<uint8_t, LineEvent::kMaxBytes> front{};
    const uint16_t held = buffer.Count();
    std::copy_n(buffer.Data(), std::min<size_t>(held, front.size()), front.begin());
    const bool whole = buffer.AlignFrame(protocol);
    // With 12 bytes held before and 9 after, the first 3 are reported. The full count goes along
    // because the copy may be shorter.
    if (const size_t skipped = held - buffer.Count(); skipped > 0) {
        tap->PushStrays(protocol, link, {front.data(), std::min(skipped, front.size())},
                        static_cast<uint32_t>(skipped));
    }
    return whole;
}
