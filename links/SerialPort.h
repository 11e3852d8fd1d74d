#pragma once
// One open serial port, owning everything the system keeps for it. The link's reader uses the
// read side (WaitInput, Read), the UI thread the rest; the port is closed only once its reader
// has let go of it. Every operation reports a failed call as a SysResult.
#include <chrono>
#include <cstddef>
#include <cstdint>

#include "links/SysResult.h"
#include "links/WakeUp.h"

class SerialPort {
public:
    // Closes the port unless Close() did.
    virtual ~SerialPort() = default;

    // Raw 8N1 at baudRate, receiver on, modem lines ignored, no flow control; EINVAL for a rate
    // the system has no speed for.
    virtual SysResult Configure(int32_t baudRate) = 0;
    // RTS low puts the RS-485 converter into transmit, RTS high back into receive.
    virtual SysResult ClearRts() = 0;
    virtual SysResult SetRts() = 0;
    virtual SysResult Write(const uint8_t* bytes, size_t n, size_t& written) = 0;
    // Waits until every written byte has left the transmitter, at most `bound`: ETIMEDOUT then.
    virtual SysResult Drain(std::chrono::milliseconds bound) = 0;
    // Throws away output that has not gone out yet.
    virtual SysResult DiscardOutput() = 0;

    using Ready = WaitEnd;
    // A wait bound that never runs out.
    static constexpr std::chrono::milliseconds kNoTimeLimit{-1};
    // Blocks until the port has input or has gone away, or the wake-up is signalled; Idle when
    // none of that happened within bound (kNoTimeLimit: only when a signal interrupted it).
    virtual SysResult WaitInput(const WakeUp& wake, std::chrono::milliseconds bound,
                                Ready& ready) = 0;
    // Up to capacity bytes; got 0 when nothing is pending. A device that has gone reads as
    // an error (end of file as ENODEV).
    virtual SysResult Read(uint8_t* bytes, size_t capacity, size_t& got) = 0;

    // Gives the port up; the port is closed whatever this reports.
    virtual SysResult Close() = 0;
};
