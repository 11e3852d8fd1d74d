/*
 * Turns Windows and Winsock failure codes into SysResult values and supplies the words for them.
 * LastWinError and LastSocketError fetch the thread's last code and hand it to WinFailure, which
 * stores the errno from ErrnoOf next to the raw code. SysResult::Reason later asks SystemText for
 * the raw code's message and falls back to ErrnoText with the errno. The code must be fetched
 * right after the failing call, since a later call may overwrite it.
 */
#include "links/win/WinError.h"

#include <windows.h>
#include <winsock2.h>

#include <cerrno>
#include <cstring>

#include "links/win/WideText.h"

int ErrnoOf(uint32_t code) {
    // System codes and Winsock codes (10000 and up) do not overlap, so one switch serves both.
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME: return ENOENT;
        case ERROR_ACCESS_DENIED:
        case WSAEACCES: return EACCES;
        case ERROR_SHARING_VIOLATION:
        case ERROR_BUSY: return EBUSY;
        // A device without the function asked for: what ENOTTY says on POSIX.
        case ERROR_NOT_SUPPORTED:
        case ERROR_INVALID_FUNCTION: return ENOTTY;
        case ERROR_INVALID_PARAMETER:
        case WSAEINVAL: return EINVAL;
        case ERROR_INVALID_HANDLE: return EBADF;
        case ERROR_TOO_MANY_OPEN_FILES:
        case WSAEMFILE: return EMFILE;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY: return ENOMEM;
        case WAIT_TIMEOUT:
        case ERROR_SEM_TIMEOUT:
        case ERROR_TIMEOUT: return ETIMEDOUT;
        case ERROR_OPERATION_ABORTED: return ECANCELED;
        // The device went away: unplugged, or its far side closed.
        case ERROR_BROKEN_PIPE:
        case ERROR_NOT_READY:
        case ERROR_BAD_COMMAND:
        case ERROR_GEN_FAILURE:
        case ERROR_DEV_NOT_EXIST:
        case ERROR_DEVICE_NOT_CONNECTED:
        case ERROR_DEVICE_REMOVED: return ENODEV;
        case WSAEINTR: return EINTR;
        case WSAEWOULDBLOCK: return EWOULDBLOCK;
        case WSAENOTSOCK: return ENOTSOCK;
        case WSAEMSGSIZE: return EMSGSIZE;
        case WSAEAFNOSUPPORT: return EAFNOSUPPORT;
        case WSAEADDRINUSE: return EADDRINUSE;
        case WSAEADDRNOTAVAIL: return EADDRNOTAVAIL;
        case WSAENETDOWN: return ENETDOWN;
        case WSAENETUNREACH: return ENETUNREACH;
        case WSAECONNRESET: return ECONNRESET;
        case WSAENOBUFS: return ENOBUFS;
        case WSAEHOSTUNREACH: return EHOSTUNREACH;
        // The detail lost here survives in native, from which Reason can still get the system's
        // exact message.
        default: return EIO;
    }
}

SysResult WinFailure(const char* call, uint32_t code) {
    SysResult failure = SysResult::Failed(call, ErrnoOf(code));
    // A code of 0 still makes a failure, with EIO, and Reason then goes straight to ErrnoText.
    failure.native = code;
    return failure;
}

SysResult LastWinError(const char* call) { return WinFailure(call, GetLastError()); }

SysResult LastSocketError(const char* call) {
    return WinFailure(call, static_cast<uint32_t>(WSAGetLastError()));
}

std::string SystemText(uint32_t code) {
    wchar_t* buffer = nullptr;
    // The system allocates the buffer, so no length has to be guessed; inserts such as %1 stay as
    // they are because no arguments are given.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0) return {};
    std::wstring_view text(buffer, length);
    // The line break has to go first: in "denied.\r\n" the period becomes the last character only
    // after that.
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.remove_suffix(1);
    if (!text.empty() && text.back() == L'.') text.remove_suffix(1);
    // The view points into buffer, so the conversion must come before LocalFree.
    std::string narrowed = Narrowed(text);
    LocalFree(buffer);
    return narrowed;
}

// The C library of Windows knows the classic numbers only; the network and timing ones it
// calls "Unknown error", so they have their texts here, worded as on POSIX systems.
std::string ErrnoText(int number) {
    // For example, WSAECONNRESET without a system text becomes ECONNRESET in ErrnoOf and reads
    // "Connection reset by peer" here.
    switch (number) {
        case EADDRINUSE: return "Address already in use";
        case EADDRNOTAVAIL: return "Cannot assign requested address";
        case EAFNOSUPPORT: return "Address family not supported by protocol";
        case ECANCELED: return "Operation canceled";
        case ECONNRESET: return "Connection reset by peer";
        case EHOSTUNREACH: return "No route to host";
        case EMSGSIZE: return "Message too long";
        case ENETDOWN: return "Network is down";
        case ENETUNREACH: return "Network is unreachable";
        case ENOBUFS: return "No buffer space available";
        case ENOTSOCK: return "Socket operation on non-socket";
        case ETIMEDOUT: return "Connection timed out";
        case EWOULDBLOCK: return "Resource temporarily unavailable";
        default: return std::strerror(number);
    }
}
