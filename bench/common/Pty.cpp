/*
 * Opens and closes pseudo-terminal pairs, makes terminals raw and writes whole buffers to them; a
 * failed system call ends the benchmark with status 2.
 */
#include "common/Pty.h"

#include <limits.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "bench: %s: %s\n", what, std::strerror(errno));
    std::exit(2);
}
}  // namespace

void MakeRaw(int fd) {
    termios line{};
    if (tcgetattr(fd, &line) < 0) Fail("tcgetattr");
    cfmakeraw(&line);
    if (tcsetattr(fd, TCSANOW, &line) < 0) Fail("tcsetattr");
}

Pty OpenRawPty() {
    Pty pty;
    char name[PATH_MAX];
    if (openpty(&pty.master, &pty.slave, name, nullptr, nullptr) < 0) Fail("openpty");
    pty.path = name;
    // The pair shares one set of line settings, so setting them through the slave covers both
    // directions.
    MakeRaw(pty.slave);
    return pty;
}

void ClosePty(Pty& pty) {
    if (pty.master >= 0) close(pty.master);
    if (pty.slave >= 0) close(pty.slave);
    // Marks both ends closed, so a second call does nothing.
    pty.master = pty.slave = -1;
}

void WriteAll(int fd, const void* bytes, size_t n) {
    const auto* next = static_cast<const char*>(bytes);
    while (n > 0) {
        const ssize_t written = write(fd, next, n);
        // An interrupted write is repeated from the same place; a partial one moves on by what was
        // taken.
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail("write");
        next += written;
        n -= static_cast<size_t>(written);
    }
}
