/*
 * Plays one port behind numbered descriptors: operations ignore the number they get and share one
 * log and one failure table. Step logs before it looks up a failure, so failed attempts are
 * recorded as well.
 */
#include "FakeSerialPort.h"

#include "WakeUpWait.h"
#include "support/HexText.h"

SysResult FakeSerialPort::Step(const char* operation, const std::string& detail) {
    log.push_back(detail.empty() ? operation : operation + (" " + detail));
    auto failure = failures.find(operation);
    return failure == failures.end() ? SysResult{} : SysResult::Failed(operation, failure->second);
}

SysResult FakeSerialPort::Open(const std::string& path, int& fd) {
    if (const SysResult failed = Step("open", path); !failed.Ok()) return failed;
    // Counts up from 1 and names no real descriptor; a failed open changes neither the counter nor
    // the caller's fd.
    fd = ++lastFd_;
    return {};
}

SysResult FakeSerialPort::Configure(int, int32_t baudRate) {
    return Step("configure", std::to_string(baudRate));
}

SysResult FakeSerialPort::ClearRts(int) { return Step("clear-rts"); }

SysResult FakeSerialPort::SetRts(int) { return Step("set-rts"); }

SysResult FakeSerialPort::Write(int, const uint8_t* bytes, size_t n, size_t& written) {
    if (const SysResult failed = Step("write", HexText(bytes, n)); !failed.Ok()) return failed;
    // Without shortWrite the full n is reported; a value of 0 counts as set and reports nothing
    // written.
    written = shortWrite.value_or(n);
    return {};
}

SysResult FakeSerialPort::Drain(int, std::chrono::milliseconds) { return Step("drain"); }

SysResult FakeSerialPort::DiscardOutput(int) { return Step("discard"); }

SysResult FakeSerialPort::Close(int) { return Step("close"); }

SysResult FakeSerialPort::WaitInput(int, const WakeUp& wake, std::chrono::milliseconds bound,
                                    Ready& ready) {
    ready = WaitForWakeUp(wake, bound);
    return {};
}

SysResult FakeSerialPort::Read(int, uint8_t*, size_t, size_t& got) {
    // Success with zero bytes, so callers see no input rather than an error.
    got = 0;
    return {};
}
