#pragma once
// What a serial reader reads: the bytes of one opening of the port, framed in the receive
// buffer by the protocol chosen when the port was opened.
#include <array>
#include <cstddef>
#include <cstdint>

#include "links/Reader.h"
#include "protocol/LineEvent.h"
#include "protocol/ReceiveBuffer.h"

class LineTap;
class SerialPort;

class SerialInput final : public Reader::Source {
public:
    // port stays the link's; the reader uses it until stopped. tap: where the line monitor
    // hears of bytes skipped before a frame, from comPort (the profile's number); none, nothing
    // is told.
    SerialInput(SerialPort& port, FrameProtocol protocol, LineTap* tap = nullptr, int comPort = 0)
        : SerialInput(port, protocol, tap, LineLink::Serial(comPort)) {}
    // The same, the skipped bytes told as from that link (a line of the camera table).
    SerialInput(SerialPort& port, FrameProtocol protocol, LineTap* tap, LineLink link)
        : port_(port), protocol_(protocol), tap_(tap), link_(link) {}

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
    LineTap* const tap_;
    const LineLink link_;
    std::array<uint8_t, kChunk> bytes_{};
    std::size_t got_ = 0;
};
