#pragma once
// One open COM port, opened for overlapped I/O so that every wait on it has an end: the reader's
// wait ends on its wake-up, the drain after its bound. The reader thread uses the read side
// (WaitInput, Read), the UI thread the rest; the two sides share nothing but the handle.
// A port without modem lines refuses the RTS calls with ERROR_NOT_SUPPORTED, read as ENOTTY.
#include <windows.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "links/SerialPort.h"
#include "links/win/UniqueWinHandle.h"

class ComPort final : public SerialPort {
public:
    // The device (\\.\COM5), exclusively.
    static SysValue<std::unique_ptr<ComPort>> Open(const std::string& path);
    // Ends what is still pending and closes the handle, unless Close() did.
    ~ComPort() override;
    ComPort(const ComPort&) = delete;
    ComPort& operator=(const ComPort&) = delete;

    // 8N1 at baudRate without flow control; reads end once the line pauses after a byte.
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
    // An overlapped operation: its event, and whether it has begun and not been collected.
    struct Operation {
        OVERLAPPED overlapped{};
        UniqueWinHandle event;
        bool pending = false;
    };

    ComPort(UniqueWinHandle file, UniqueWinHandle readEvent, UniqueWinHandle writeEvent);
    // EscapeCommFunction: SETRTS, CLRRTS.
    SysResult Escape(DWORD function);
    SysResult StartRead();
    // Waits at most bound for the operation to come back; then its result, else ETIMEDOUT and
    // it stays pending.
    SysResult Finish(Operation& operation, DWORD bound, DWORD& transferred, const char* call);
    // The write did not leave within its bound: thrown away.
    SysResult TimedOut();

    UniqueWinHandle file_;
    Operation read_;
    Operation write_;
    std::array<uint8_t, 256> received_{};
    size_t receivedCount_ = 0;
    size_t receivedTaken_ = 0;
    std::vector<uint8_t> sending_;  // must outlive the write in flight
};
