// Windows failures as SysResults: the errno the portable code tests, and the system's own text.
#include <gtest/gtest.h>
#include <windows.h>
#include <winsock2.h>

#include <cerrno>

#include "links/win/WinError.h"

TEST(WinError, EachCodeReadsAsTheNearestErrno) {
    struct Case {
        DWORD code;
        int error;
    } cases[] = {
        {ERROR_FILE_NOT_FOUND, ENOENT},    {ERROR_ACCESS_DENIED, EACCES},
        {ERROR_NOT_SUPPORTED, ENOTTY},  // a port without modem lines refusing RTS
        {ERROR_INVALID_PARAMETER, EINVAL}, {WAIT_TIMEOUT, ETIMEDOUT},
        {ERROR_BROKEN_PIPE, ENODEV},  // the far end of the line went away
        {WSAEADDRINUSE, EADDRINUSE},       {WSAEMFILE, EMFILE},
        {WSAEWOULDBLOCK, EWOULDBLOCK},     {ERROR_CRC, EIO},  // none near: EIO
    };
    for (const Case& c : cases) {
        const SysResult failure = WinFailure("call", c.code);
        EXPECT_EQ(failure.error, c.error) << c.code;
        EXPECT_EQ(failure.native, c.code);
    }
}

TEST(WinError, ReasonIsTheSystemsTextWithoutTheClosingPeriod) {
    const std::string reason = WinFailure("CreateFileW", ERROR_ACCESS_DENIED).Reason();
    EXPECT_EQ(reason, SystemText(ERROR_ACCESS_DENIED));
    ASSERT_FALSE(reason.empty());
    EXPECT_NE(reason, "Permission denied");  // the system's words, not the errno's
    EXPECT_NE(reason.back(), '.');
    EXPECT_EQ(reason.find_first_of("\r\n"), std::string::npos);
}

TEST(WinError, WithoutASystemTextTheErrnosTextIsGiven) {
    constexpr DWORD kNoSuchCode = 0x20001234;  // the customer bit: no system message has it
    EXPECT_EQ(SystemText(kNoSuchCode), "");
    EXPECT_EQ(WinFailure("call", kNoSuchCode).Text(), "call: Input/output error");
    // Errnos of the program's own, also those the Windows C library has no text for.
    EXPECT_EQ(SysResult::Failed("drain", ETIMEDOUT).Text(), "drain: Connection timed out");
    EXPECT_EQ(SysResult::Failed("bind", EADDRINUSE).Text(), "bind: Address already in use");
    EXPECT_EQ(SysResult::Failed("open", EACCES).Text(), "open: Permission denied");
}
