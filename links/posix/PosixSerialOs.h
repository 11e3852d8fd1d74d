#pragma once
// Serial facilities of a POSIX system: termios, modem-control ioctls and poll; each port's
// drains run on its own long-lived helper (PortDrainer).
#include <termios.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "links/SerialOs.h"

class PortDrainer;

// The termios speed of a bit rate; none for a rate the system does not know.
std::optional<speed_t> SpeedOf(int32_t baudRate);

class PosixSerialOs : public SerialOs {
public:
    PosixSerialOs();
    ~PosixSerialOs() override;

    SysResult Open(const std::string& path, int& fd) override;
    SysResult Configure(int fd, int32_t baudRate) override;
    SysResult ClearRts(int fd) override;
    SysResult SetRts(int fd) override;
    SysResult Write(int fd, const uint8_t* bytes, size_t n, size_t& written) override;
    SysResult Drain(int fd, std::chrono::milliseconds bound) override;
    SysResult DiscardOutput(int fd) override;
    SysResult Close(int fd) override;
    SysResult WaitInput(int fd, const WakeUp& wake, std::chrono::milliseconds bound,
                        Ready& ready) override;
    SysResult Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) override;

private:
    PortDrainer& DrainerOf(int fd);

    std::mutex drainersMutex_;
    std::map<int, std::unique_ptr<PortDrainer>> drainers_;  // open port -> its drainer
};
