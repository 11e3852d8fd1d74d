#pragma once
// Serial facilities of a POSIX system: termios, modem-control ioctls, poll and an eventfd.
#include <termios.h>
#include <optional>

#include "links/SerialOs.h"

// The termios speed of a bit rate; none for a rate the system does not know.
std::optional<speed_t> SpeedOf(int32_t baudRate);

class PosixSerialOs : public SerialOs {
public:
    int Open(const std::string& path, int& fd) override;
    int Configure(int fd, int32_t baudRate) override;
    int ClearRts(int fd) override;
    int SetRts(int fd) override;
    int Write(int fd, const uint8_t* bytes, size_t n, size_t& written) override;
    int Drain(int fd, std::chrono::milliseconds bound) override;
    int DiscardOutput(int fd) override;
    int Close(int fd) override;
    int OpenWake(int& wakeFd) override;
    int Wake(int wakeFd) override;
    int CloseWake(int wakeFd) override;
    int WaitInput(int fd, int wakeFd, std::chrono::milliseconds bound, Ready& ready) override;
    int Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) override;
};
