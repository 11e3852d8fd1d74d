#include "FakeSerialPort.h"

#include "support/HexText.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

FakeSerialPort::~FakeSerialPort() {
    while (!pipes_.empty()) ClosePipe(pipes_.begin()->first);
}

int FakeSerialPort::Step(const std::string& operation, const std::string& detail) {
    log.push_back(detail.empty() ? operation : operation + " " + detail);
    auto failure = failures.find(operation);
    return failure == failures.end() ? 0 : failure->second;
}

void FakeSerialPort::ClosePipe(int readEnd) {
    auto pipe = pipes_.find(readEnd);
    if (pipe == pipes_.end()) return;
    close(pipe->first);
    close(pipe->second);
    pipes_.erase(pipe);
}

int FakeSerialPort::Open(const std::string& path, int& fd) {
    if (const int error = Step("open", path)) return error;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) < 0) return errno;
    pipes_[ends[0]] = ends[1];
    fd = ends[0];
    return 0;
}

int FakeSerialPort::Configure(int, int32_t baudRate) {
    return Step("configure", std::to_string(baudRate));
}

int FakeSerialPort::ClearRts(int) { return Step("clear-rts"); }

int FakeSerialPort::SetRts(int) { return Step("set-rts"); }

int FakeSerialPort::Write(int, const uint8_t* bytes, size_t n, size_t& written) {
    if (const int error = Step("write", HexText(bytes, n))) return error;
    written = shortWrite.value_or(n);
    return 0;
}

int FakeSerialPort::Drain(int, std::chrono::milliseconds) { return Step("drain"); }

int FakeSerialPort::DiscardOutput(int) { return Step("discard"); }

int FakeSerialPort::Close(int fd) {
    const int error = Step("close");
    ClosePipe(fd);
    return error;
}
