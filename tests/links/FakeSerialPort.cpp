#include "FakeSerialPort.h"

#include "support/HexText.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

FakeSerialPort::~FakeSerialPort() {
    while (!pipes_.empty()) ClosePipe(pipes_.begin()->first);
}

SysResult FakeSerialPort::Step(const char* operation, const std::string& detail) {
    log.push_back(detail.empty() ? operation : operation + (" " + detail));
    auto failure = failures.find(operation);
    return failure == failures.end() ? SysResult{} : SysResult::Failed(operation, failure->second);
}

void FakeSerialPort::ClosePipe(int readEnd) {
    auto pipe = pipes_.find(readEnd);
    if (pipe == pipes_.end()) return;
    close(pipe->first);
    close(pipe->second);
    pipes_.erase(pipe);
}

SysResult FakeSerialPort::Open(const std::string& path, int& fd) {
    if (const SysResult failed = Step("open", path); !failed.Ok()) return failed;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) < 0) return SysResult::Failed("pipe2", errno);
    pipes_[ends[0]] = ends[1];
    fd = ends[0];
    return {};
}

SysResult FakeSerialPort::Configure(int, int32_t baudRate) {
    return Step("configure", std::to_string(baudRate));
}

SysResult FakeSerialPort::ClearRts(int) { return Step("clear-rts"); }

SysResult FakeSerialPort::SetRts(int) { return Step("set-rts"); }

SysResult FakeSerialPort::Write(int, const uint8_t* bytes, size_t n, size_t& written) {
    if (const SysResult failed = Step("write", HexText(bytes, n)); !failed.Ok()) return failed;
    written = shortWrite.value_or(n);
    return {};
}

SysResult FakeSerialPort::Drain(int, std::chrono::milliseconds) { return Step("drain"); }

SysResult FakeSerialPort::DiscardOutput(int) { return Step("discard"); }

SysResult FakeSerialPort::Close(int fd) {
    const SysResult result = Step("close");
    ClosePipe(fd);
    return result;
}
