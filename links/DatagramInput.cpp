#include "links/DatagramInput.h"

#include <algorithm>

#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"

namespace {

std::span<const uint8_t> KeptBytes(const DatagramHead& head) {
    return {head.bytes.data(), std::min(head.length, DatagramHead::kKept)};
}

// The rows of the monitor for what the reader drops; a push never blocks.
void Tell(LineTap* tap, LineVerdict verdict, const DatagramHead& head,
          std::span<const uint8_t> bytes) {
    if (tap == nullptr) return;
    tap->Push(LineDirection::Received, FrameProtocol::PelcoD,
              LineLink::DatagramSender(head.source, 0), bytes, verdict);
}

}  // namespace

SysResult DatagramInput::Wait(const WakeUp& wake, WaitEnd& end) {
    return socket_.WaitForDatagram(wake, end);
}

Reader::Taken DatagramInput::Take() {
    switch (socket_.ReceiveHead(head_)) {
        case ReceiveResult::Received:
            if (Accepts(head_.source)) return Reader::Taken::Input;
            Tell(tap_, LineVerdict::NotFromEndpoint, head_, KeptBytes(head_));
            return Reader::Taken::Nothing;
        case ReceiveResult::NothingPending: return Reader::Taken::Nothing;
        case ReceiveResult::Failed: return Reader::Taken::End;
    }
    return Reader::Taken::End;
}

bool DatagramInput::Append(ReceiveBuffer& buffer) {
    if (head_.length < DatagramHead::kKept)
        Tell(tap_, LineVerdict::ShortDatagram, head_, KeptBytes(head_));
    buffer.Append(head_.bytes.data(), std::min(head_.length, DatagramHead::kKept));
    // The bytes a resync skips, told before they are gone: the monitor keeps the first 16.
    std::array<uint8_t, LineEvent::kMaxBytes> front{};
    const uint16_t held = buffer.Count();
    std::copy_n(buffer.Data(), std::min<size_t>(held, front.size()), front.begin());
    buffer.Resync();
    if (const size_t skipped = held - buffer.Count(); skipped > 0) {
        Tell(tap_, LineVerdict::StrayBytes, head_, {front.data(), std::min(skipped, front.size())});
    }
    return true;
}

bool DatagramInput::Accepts(uint32_t source) const {
    return std::find(endpoints_.begin(), endpoints_.end(), source) != endpoints_.end();
}
