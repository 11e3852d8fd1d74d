/*
 * Take reads one chunk into bytes_, which Append must move to the buffer before the next Take
 * overwrites it.
 */
#include "links/SerialInput.h"

#include "links/AlignTellingStrays.h"
#include "links/SerialPort.h"

// No time limit, so an idle port wakes nobody.
SysResult SerialInput::Wait(const WakeUp& wake, WaitEnd& end) {
    return port_.WaitInput(wake, SerialPort::kNoTimeLimit, end);
}

Reader::Taken SerialInput::Take() {
    got_ = 0;
    if (!port_.Read(bytes_.data(), bytes_.size(), got_).Ok()) return Reader::Taken::End;
    // Zero bytes without an error does not end the reader: it waits again.
    return got_ > 0 ? Reader::Taken::Input : Reader::Taken::Nothing;
}

bool SerialInput::Append(ReceiveBuffer& buffer) {
    buffer.Append(bytes_.data(), got_);
    return AlignTellingStrays(buffer, protocol_, tap_, link_);
}
