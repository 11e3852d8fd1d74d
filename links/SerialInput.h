#pragma once
// What a serial reader reads: the bytes of one opening of the port, framed in the receive
// buffer by the protocol chosen when the port was opened.
#include <array>
#include <cstddef>
#include <cstdint>

#include "links/Reader.h"
#include "protocol/ReceiveBuffer.h"

class SerialPort;

class SerialInput final : public Reader::Source {
public:
    // port stays the link's; the reader uses it until stopped.
    SerialInput(SerialPort& port, FrameProtocol protocol) : port_(port), protocol_(protocol) {}

    SysResult Wait(const WakeUp& wake, WaitEnd& end) override;
    // A port that cannot be read (an unplugged adapter) ends its reader; the port stays open
    // until the link closes it.
    Reader::Taken Take() override;
    // Told once the buffer holds a whole frame.
    bool Append(ReceiveBuffer& buffer) override;

private:
    static constexpr std::size_t kChunk = 256;

    SerialPort& port_;
    const FrameProtocol protocol_;
    std::array<uint8_t, kChunk> bytes_{};
    std::size_t got_ = 0;
};
