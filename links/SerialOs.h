#pragma once
// The operating system's side of the serial link: one operation per system facility, so the
// link's logic can run against a fake port. Every operation reports a failed call as a
// SysResult.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "links/SysResult.h"
#include "links/WakeUp.h"

class SerialOs {
public:
    virtual ~SerialOs() = default;

    // Opens the device for reading and writing, exclusively, without waiting on modem lines.
    virtual SysResult Open(const std::string& path, int& fd) = 0;
    // Raw 8N1 at baudRate, receiver on, modem lines ignored, no flow control; EINVAL for a rate
    // the system has no speed for.
    virtual SysResult Configure(int fd, int32_t baudRate) = 0;
    // RTS low puts the RS-485 converter into transmit, RTS high back into receive.
    virtual SysResult ClearRts(int fd) = 0;
    virtual SysResult SetRts(int fd) = 0;
    virtual SysResult Write(int fd, const uint8_t* bytes, size_t n, size_t& written) = 0;
    // Waits until every written byte has left the transmitter, at most `bound`: ETIMEDOUT then.
    virtual SysResult Drain(int fd, std::chrono::milliseconds bound) = 0;
    // Throws away output that has not gone out yet.
    virtual SysResult DiscardOutput(int fd) = 0;
    virtual SysResult Close(int fd) = 0;

    using Ready = WaitEnd;
    // A wait bound that never runs out.
    static constexpr std::chrono::milliseconds kNoTimeLimit{-1};
    // Blocks until the port has input or has gone away, or the wake-up is signalled; Idle when
    // none of that happened within bound (kNoTimeLimit: only when a signal interrupted it).
    virtual SysResult WaitInput(int fd, const WakeUp& wake, std::chrono::milliseconds bound,
                                Ready& ready) = 0;
    // Up to capacity bytes; got 0 when nothing is pending. A device that has gone reads as
    // an error (end of file as ENODEV).
    virtual SysResult Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) = 0;
};

// The serial facilities of the system the program runs on.
std::unique_ptr<SerialOs> MakeSystemSerialOs();
