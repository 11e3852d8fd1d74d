#include "links/win/ComPort.h"

#include <algorithm>
#include <cerrno>

#include "links/win/WaitOrWake.h"
#include "links/win/WideText.h"
#include "links/win/WinError.h"

namespace {

// A read ends this long after the last byte when no more follow; it never ends before the
// first one (no total time-out), so an idle port wakes nobody.
constexpr DWORD kReadPauseMs = 1;
// How long a write thrown away may still take to come back.
constexpr DWORD kReleaseBoundMs = 500;

DWORD MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() <= 0 ? 0
                             : static_cast<DWORD>(std::min<int64_t>(left.count(), INFINITE - 1));
}

UniqueWinHandle ManualResetEvent() {
    return UniqueWinHandle(CreateEventW(nullptr, TRUE, FALSE, nullptr));
}

}  // namespace

SysValue<std::unique_ptr<ComPort>> ComPort::Open(const std::string& path) {
    const HANDLE file = CreateFileW(Widened(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    0 /* no sharing: exclusive */, nullptr, OPEN_EXISTING,
                                    FILE_FLAG_OVERLAPPED, nullptr);
    if (file == INVALID_HANDLE_VALUE) return LastWinError("CreateFileW");
    UniqueWinHandle owned(file);
    UniqueWinHandle readEvent = ManualResetEvent();
    if (!readEvent.Valid()) return LastWinError("CreateEventW");
    UniqueWinHandle writeEvent = ManualResetEvent();
    if (!writeEvent.Valid()) return LastWinError("CreateEventW");
    return std::unique_ptr<ComPort>(
        new ComPort(std::move(owned), std::move(readEvent), std::move(writeEvent)));
}

ComPort::ComPort(UniqueWinHandle file, UniqueWinHandle readEvent, UniqueWinHandle writeEvent)
    : file_(std::move(file)) {
    read_.event = std::move(readEvent);
    write_.event = std::move(writeEvent);
}

ComPort::~ComPort() { static_cast<void>(Close()); }

SysResult ComPort::Configure(int32_t baudRate) {
    if (baudRate <= 0) return SysResult::Failed("SetCommState", EINVAL);
    DCB line{};
    line.DCBlength = sizeof line;
    if (!GetCommState(file_.Get(), &line)) return LastWinError("GetCommState");
    line.BaudRate = static_cast<DWORD>(baudRate);
    line.ByteSize = 8;
    line.Parity = NOPARITY;
    line.StopBits = ONESTOPBIT;
    line.fBinary = TRUE;
    line.fParity = FALSE;
    line.fOutxCtsFlow = FALSE;
    line.fOutxDsrFlow = FALSE;
    line.fDsrSensitivity = FALSE;
    line.fDtrControl = DTR_CONTROL_ENABLE;
    // Enabled, not handshake or toggle: EscapeCommFunction moves RTS only then.
    line.fRtsControl = RTS_CONTROL_ENABLE;
    line.fOutX = FALSE;
    line.fInX = FALSE;
    line.fErrorChar = FALSE;
    line.fNull = FALSE;
    line.fAbortOnError = FALSE;
    if (!SetCommState(file_.Get(), &line)) return LastWinError("SetCommState");
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = kReadPauseMs;
    if (!SetCommTimeouts(file_.Get(), &timeouts)) return LastWinError("SetCommTimeouts");
    return {};
}

SysResult ComPort::Escape(DWORD function) {
    return EscapeCommFunction(file_.Get(), function) ? SysResult{}
                                                     : LastWinError("EscapeCommFunction");
}

SysResult ComPort::ClearRts() { return Escape(CLRRTS); }

SysResult ComPort::SetRts() { return Escape(SETRTS); }

// The count an overlapped write reports cannot be trusted alone (Wine reports none for bytes
// that did go out); a write the driver took is taken whole, and Drain finds out whether it
// finished.
SysResult ComPort::Write(const uint8_t* bytes, size_t n, size_t& written) {
    if (write_.pending) return SysResult::Failed("WriteFile", EBUSY);  // an earlier one is stuck
    sending_.assign(bytes, bytes + n);
    write_.overlapped = OVERLAPPED{};
    write_.overlapped.hEvent = write_.event.Get();
    if (!WriteFile(file_.Get(), sending_.data(), static_cast<DWORD>(n), nullptr,
                   &write_.overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        return LastWinError("WriteFile");
    }
    write_.pending = true;  // also when it finished at once: Drain collects it
    written = n;
    return {};
}

// There is no event for "the driver's output queue is empty" that would not take the port's
// one event mask, so after the write has come back the queue is looked at every millisecond,
// within the same bound.
SysResult ComPort::Drain(std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    if (write_.pending) {
        DWORD sent = 0;
        const SysResult finished = Finish(write_, MillisecondsLeft(deadline), sent, "WriteFile");
        if (write_.pending) {  // ETIMEDOUT, or the wait itself failed
            static_cast<void>(DiscardOutput());
            return finished;
        }
        if (!finished.Ok()) return finished;
    }
    for (;;) {
        COMSTAT status{};
        DWORD errors = 0;
        if (!ClearCommError(file_.Get(), &errors, &status)) return LastWinError("ClearCommError");
        if (status.cbOutQue == 0) return {};
        if (MillisecondsLeft(deadline) == 0) return TimedOut();
        Sleep(1);
    }
}

SysResult ComPort::TimedOut() {
    static_cast<void>(DiscardOutput());
    return SysResult::Failed("WriteFile", ETIMEDOUT);
}

SysResult ComPort::DiscardOutput() {
    const SysResult purged = PurgeComm(file_.Get(), PURGE_TXABORT | PURGE_TXCLEAR)
                                 ? SysResult{}
                                 : LastWinError("PurgeComm");
    // The abort ends a write in flight; one that a driver still holds is cancelled as well. One
    // that even that does not end stays pending: the next write is refused, Close waits for it.
    DWORD sent = 0;
    if (write_.pending) static_cast<void>(Finish(write_, kReleaseBoundMs, sent, "WriteFile"));
    if (write_.pending) {
        static_cast<void>(CancelIoEx(file_.Get(), &write_.overlapped));
        static_cast<void>(Finish(write_, kReleaseBoundMs, sent, "WriteFile"));
    }
    return purged;
}

// A read that cannot even begin means the device has failed or gone: a hang-up, as on POSIX.
SysResult ComPort::WaitInput(const WakeUp& wake, std::chrono::milliseconds bound, Ready& end) {
    if (receivedTaken_ < receivedCount_) {
        end = WaitEnd::Input;
        return {};
    }
    if (!read_.pending && !StartRead().Ok()) {
        end = WaitEnd::Hangup;
        return {};
    }
    return WaitOrWake(read_.event.Get(), wake, bound, end);
}

SysResult ComPort::StartRead() {
    read_.overlapped = OVERLAPPED{};
    read_.overlapped.hEvent = read_.event.Get();
    receivedCount_ = receivedTaken_ = 0;
    if (!ReadFile(file_.Get(), received_.data(), static_cast<DWORD>(received_.size()), nullptr,
                  &read_.overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        return LastWinError("ReadFile");
    }
    read_.pending = true;  // also when it finished at once: Read collects it
    return {};
}

SysResult ComPort::Read(uint8_t* bytes, size_t capacity, size_t& got) {
    got = 0;
    if (receivedTaken_ == receivedCount_ && read_.pending) {
        DWORD count = 0;
        const SysResult finished = Finish(read_, 0, count, "ReadFile");
        if (read_.pending) return {};  // nothing has come yet
        if (!finished.Ok()) return finished;
        // Without a total time-out a read ends only once a byte has come: none means the
        // device has gone (its far end closed), as end of file does on POSIX.
        if (count == 0) return SysResult::Failed("ReadFile", ENODEV);
        receivedCount_ = count;
    }
    got = std::min(capacity, receivedCount_ - receivedTaken_);
    std::copy_n(received_.begin() + static_cast<std::ptrdiff_t>(receivedTaken_), got, bytes);
    receivedTaken_ += got;
    return {};
}

SysResult ComPort::Finish(Operation& operation, DWORD bound, DWORD& transferred, const char* call) {
    switch (WaitForSingleObject(operation.event.Get(), bound)) {
        case WAIT_OBJECT_0: break;
        case WAIT_TIMEOUT: return SysResult::Failed(call, ETIMEDOUT);
        default: return LastWinError("WaitForSingleObject");
    }
    operation.pending = false;
    if (!GetOverlappedResult(file_.Get(), &operation.overlapped, &transferred, FALSE))
        return LastWinError(call);
    return {};
}

// What is still pending is cancelled and waited for: the system writes into its buffer and
// its OVERLAPPED until it has come back.
SysResult ComPort::Close() {
    if (!file_.Valid()) return {};
    for (Operation* operation : {&read_, &write_}) {
        if (!operation->pending) continue;
        static_cast<void>(CancelIoEx(file_.Get(), &operation->overlapped));
        DWORD transferred = 0;
        static_cast<void>(Finish(*operation, INFINITE, transferred, "CancelIoEx"));
    }
    return CloseHandle(file_.Release()) ? SysResult{} : LastWinError("CloseHandle");
}
