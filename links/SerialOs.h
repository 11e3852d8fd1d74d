#pragma once
// The operating system's side of the serial link: one operation per system facility, so the
// link's logic can run against a fake port. Every operation returns 0 on success or the error
// number (errno) of the call that failed.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class SerialOs {
public:
    virtual ~SerialOs() = default;

    // Opens the device for reading and writing, exclusively, without waiting on modem lines.
    virtual int Open(const std::string& path, int& fd) = 0;
    // Raw 8N1 at baudRate, receiver on, modem lines ignored, no flow control; EINVAL for a rate
    // the system has no speed for.
    virtual int Configure(int fd, int32_t baudRate) = 0;
    // RTS low puts the RS-485 converter into transmit, RTS high back into receive.
    virtual int ClearRts(int fd) = 0;
    virtual int SetRts(int fd) = 0;
    virtual int Write(int fd, const uint8_t* bytes, size_t n, size_t& written) = 0;
    // Waits until every written byte has left the transmitter, at most `bound`: ETIMEDOUT then.
    virtual int Drain(int fd, std::chrono::milliseconds bound) = 0;
    // Throws away output that has not gone out yet.
    virtual int DiscardOutput(int fd) = 0;
    virtual int Close(int fd) = 0;

    // A descriptor that wakes a reader waiting on its port.
    virtual int OpenWake(int& wakeFd) = 0;
    virtual int Wake(int wakeFd) = 0;
    virtual int CloseWake(int wakeFd) = 0;

    enum class Ready { Input, Woken, Hangup, Idle };
    // A wait bound that never runs out.
    static constexpr std::chrono::milliseconds kNoTimeLimit{-1};
    // Blocks until the port has input or has gone away, or the wake descriptor is signalled;
    // Idle when none of that happened within bound (kNoTimeLimit: never Idle).
    virtual int WaitInput(int fd, int wakeFd, std::chrono::milliseconds bound, Ready& ready) = 0;
    // Up to capacity bytes; got 0 when nothing is pending. A device that has gone reads as
    // an error (end of file as ENODEV).
    virtual int Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) = 0;
};

// The serial facilities of the system the program runs on.
std::unique_ptr<SerialOs> MakeSystemSerialOs();
