#pragma once
// Serial facilities of Windows: each open COM port is known to the link by a number of this
// object's own, which maps to its ComPort.
#include <map>
#include <memory>
#include <mutex>

#include "links/SerialOs.h"

class ComPort;

class WinSerialOs : public SerialOs {
public:
    WinSerialOs();
    ~WinSerialOs() override;

    SysResult Open(const std::string& path, int& fd) override;
    SysResult Configure(int fd, int32_t baudRate) override;
    // A port without modem lines refuses these with ERROR_NOT_SUPPORTED, which reads as ENOTTY.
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
    // The port of fd; null when fd names none. The port stays while the link may use fd: only
    // Close removes it, and the link closes a port only once its reader has let go of it.
    ComPort* PortOf(int fd);

    std::mutex portsMutex_;
    std::map<int, std::unique_ptr<ComPort>> ports_;
    int lastFd_ = 0;
};
