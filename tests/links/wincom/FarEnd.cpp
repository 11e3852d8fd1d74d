/*
 * Opens COM6 for overlapped use and turns each write or read into a blocking call with a bound:
 * the operation is started with a fresh OVERLAPPED on the one shared event, then Finish waits for
 * it or cancels it. Because Send and Receive share that event, only one operation may be under way
 * at a time. Vanish closes the port alone; the event lasts until the destructor.
 */
#include "FarEnd.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Waits for the operation started on port; its byte count, or nothing after bound (then it is
// cancelled and waited for, so overlapped and its buffer may go).
std::optional<DWORD> Finish(HANDLE port, OVERLAPPED& overlapped, DWORD bound) {
    DWORD count = 0;
    if (WaitForSingleObject(overlapped.hEvent, bound) != WAIT_OBJECT_0) {
        CancelIoEx(port, &overlapped);
        GetOverlappedResult(port, &overlapped, &count, TRUE);
        return std::nullopt;
    }
    if (!GetOverlappedResult(port, &overlapped, &count, FALSE)) return std::nullopt;
    return count;
}

}  // namespace

FarEnd::FarEnd() { Open(); }

void FarEnd::Open() {
    // Manual reset: a finished operation leaves the event set, and starting the next read or write
    // clears it.
    event_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(event_, nullptr);
    port_ = CreateFileW(LR"(\\.\COM6)", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                        FILE_FLAG_OVERLAPPED, nullptr);
    ASSERT_NE(port_, INVALID_HANDLE_VALUE) << "COM6: " << GetLastError();
    // A read ends when a byte has come and no other follows within 1 ms.
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = 1;
    ASSERT_TRUE(SetCommTimeouts(port_, &timeouts)) << GetLastError();
}

FarEnd::~FarEnd() {
    Vanish();
    if (event_ != nullptr) CloseHandle(event_);
}

void FarEnd::Send(const std::vector<uint8_t>& bytes) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = event_;
    const BOOL done =
        WriteFile(port_, bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &overlapped);
    // A write that finished at once and one still pending both go through Finish, since the event
    // is set in either case.
    ASSERT_TRUE(done || GetLastError() == ERROR_IO_PENDING) << GetLastError();
    ASSERT_TRUE(Finish(port_, overlapped, 5000).has_value());
}

std::optional<std::vector<uint8_t>> FarEnd::Receive(size_t n) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<uint8_t> bytes(n);
    size_t got = 0;
    while (got < n) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        OVERLAPPED overlapped{};
        overlapped.hEvent = event_;
        if (!ReadFile(port_, bytes.data() + got, static_cast<DWORD>(n - got), nullptr,
                      &overlapped) &&
            GetLastError() != ERROR_IO_PENDING) {
            return std::nullopt;
        }
        const std::optional<DWORD> count =
            Finish(port_, overlapped, static_cast<DWORD>(left.count()));
        if (!count) return std::nullopt;
        // The 1 ms interval can end a read with fewer bytes than asked for, so the next round
        // reads the rest in behind them.
        got += *count;
    }
    return bytes;
}

void FarEnd::Vanish() {
    if (port_ != INVALID_HANDLE_VALUE) CloseHandle(port_);
    port_ = INVALID_HANDLE_VALUE;
}
