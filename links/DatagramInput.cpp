#include "links/DatagramInput.h"

#include <algorithm>

#include "protocol/ReceiveBuffer.h"

SysResult DatagramInput::Wait(const WakeUp& wake, WaitEnd& end) {
    return socket_.WaitForDatagram(wake, end);
}

Reader::Taken DatagramInput::Take() {
    switch (socket_.ReceiveHead(head_)) {
        case ReceiveResult::Received:
            return Accepts(head_.source) ? Reader::Taken::Input : Reader::Taken::Nothing;
        case ReceiveResult::NothingPending: return Reader::Taken::Nothing;
        case ReceiveResult::Failed: return Reader::Taken::End;
    }
    return Reader::Taken::End;
}

bool DatagramInput::Append(ReceiveBuffer& buffer) {
    buffer.Append(head_.bytes.data(), std::min(head_.length, DatagramHead::kKept));
    buffer.Resync();
    return true;
}

bool DatagramInput::Accepts(uint32_t source) const {
    return std::find(endpoints_.begin(), endpoints_.end(), source) != endpoints_.end();
}
