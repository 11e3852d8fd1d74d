#pragma once
// One open terminal device: its descriptor, held for exclusive use, and the helper that drains
// it within a bound (PortDrainer), started at the first drain.
#include <memory>

#include "links/SerialPort.h"
#include "links/linux/UniqueFd.h"

class PortDrainer;

class PosixSerialPort final : public SerialPort {
public:
    explicit PosixSerialPort(UniqueFd fd);
    ~PosixSerialPort() override;
    PosixSerialPort(const PosixSerialPort&) = delete;
    PosixSerialPort& operator=(const PosixSerialPort&) = delete;

    SysResult Configure(int32_t baudRate) override;
    SysResult ClearRts() override;
    SysResult SetRts() override;
    SysResult Write(const uint8_t* bytes, size_t n, size_t& written) override;
    SysResult Drain(std::chrono::milliseconds bound) override;
    SysResult DiscardOutput() override;
    SysResult WaitInput(const WakeUp& wake, std::chrono::milliseconds bound, Ready& ready) override;
    SysResult Read(uint8_t* bytes, size_t capacity, size_t& got) override;
    SysResult Close() override;

private:
    SysResult ModemLines(unsigned long request, const char* call);

    UniqueFd fd_;
    std::unique_ptr<PortDrainer> drainer_;
};
