#pragma once
// A serial port that records, in order, every operation the link makes on it and can fail any
// of them. It never has input: its reader waits until the link wakes it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "links/SerialOs.h"

class FakeSerialPort : public SerialOs {
public:
    // "open <path>", "configure <rate>", "clear-rts", "write <hex bytes>", "drain", "discard",
    // "set-rts", "close"; tests add their own entries (e.g. sleeps) to keep one order.
    std::vector<std::string> log;
    // Operation name as in the log ("write", "drain", ...) -> the errno it fails with; the
    // failure names the operation as its call.
    std::map<std::string, int> failures;
    // Bytes a write reports as written, when it should come up short.
    std::optional<size_t> shortWrite;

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
    // Logs the entry and returns the failure injected for the operation, or 0.
    SysResult Step(const char* operation, const std::string& detail = "");

    int lastFd_ = 0;
};
