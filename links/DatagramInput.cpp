#include "links/DatagramInput.h"

#include <algorithm>

#include "links/AlignTellingStrays.h"
#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"

namespace {

std::span<const uint8_t> KeptBytes(const DatagramHead& head) {
    return {head.bytes.data(), std::min(head.length, DatagramHead::kKept)};
}

// The rows of the monitor for what the reader drops; a push never blocks.
LineLink SenderOf(const DatagramHead& head) {
    return LineLink::DatagramSender(head.source, head.sourcePort);
}

void Tell(LineTap* tap, LineVerdict verdict, const DatagramHead& head,
          std::span<const uint8_t> bytes) {
    if (tap == nullptr) return;
    tap->Push(LineDirection::Received, FrameProtocol::PelcoD, SenderOf(head), bytes, verdict);
}

}  // namespace

SysResult DatagramInput::Wait(const WakeUp& wake, WaitEnd& end) {
    return socket_.WaitForDatagram(wake, end);
}

Reader::Taken DatagramInput::Take() {
    switch (socket_.ReceiveHead(head_)) {
        case ReceiveResult::Received:
            TellSystemDrops();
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
    buffer.NoteSender(head_.source, head_.sourcePort);
    // The window takes whatever whole frames there are, so it is told of every datagram.
    static_cast<void>(AlignTellingStrays(buffer, FrameProtocol::PelcoD, tap_, SenderOf(head_)));
    return true;
}

// The system's count only grows; a row tells what it grew by since the datagram before.
void DatagramInput::TellSystemDrops() {
    const uint32_t grown = head_.droppedBySystem - droppedBySystem_;
    droppedBySystem_ = head_.droppedBySystem;
    if (grown == 0 || tap_ == nullptr) return;
    // The drops are the listening socket's, not this datagram sender's.
    tap_->PushSystemDropped(FrameProtocol::PelcoD, LineLink{}, grown);
}

bool DatagramInput::Accepts(uint32_t source) const {
    return std::find(endpoints_.begin(), endpoints_.end(), source) != endpoints_.end();
}
