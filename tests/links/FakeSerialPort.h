#pragma once
// A serial port that records, in order, every operation the link makes on it and can fail any
// of them. The "port" is the read end of a pipe, so a reader thread can still wait on it.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "links/posix/PosixSerialOs.h"

class FakeSerialPort : public PosixSerialOs {
public:
    ~FakeSerialPort() override;

    // "open <path>", "configure <rate>", "clear-rts", "write <hex bytes>", "drain", "discard",
    // "set-rts", "close"; tests add their own entries (e.g. sleeps) to keep one order.
    std::vector<std::string> log;
    // Operation name as in the log ("write", "drain", ...) -> the errno it fails with.
    std::map<std::string, int> failures;
    // Bytes a write reports as written, when it should come up short.
    std::optional<size_t> shortWrite;

    int Open(const std::string& path, int& fd) override;
    int Configure(int fd, int32_t baudRate) override;
    int ClearRts(int fd) override;
    int SetRts(int fd) override;
    int Write(int fd, const uint8_t* bytes, size_t n, size_t& written) override;
    int Drain(int fd, std::chrono::milliseconds bound) override;
    int DiscardOutput(int fd) override;
    int Close(int fd) override;

private:
    // Logs the entry and returns the failure injected for the operation, or 0.
    int Step(const std::string& operation, const std::string& detail = "");
    void ClosePipe(int readEnd);

    std::map<int, int> pipes_;  // read end -> write end
};
