#include "SignalPipe.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "links/linux/SysCalls.h"

namespace {

// Only the handler writes it; set once before the handlers are installed.
volatile sig_atomic_t gSignalWriteFd = -1;

void OnSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a wake-up; the byte may be dropped then.
    const ssize_t written = write(gSignalWriteFd, &byte, 1);
    (void)written;
    errno = savedErrno;
}

}  // namespace

Opened<SignalPipe> SignalPipe::Open() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return OpenFailure{"signal pipe", LastError("pipe2")};
    SignalPipe result;
    result.read_ = UniqueFd(fds[0]);
    result.write_ = UniqueFd(fds[1]);
    gSignalWriteFd = fds[1];
    struct sigaction action {};
    action.sa_handler = OnSignal;
    if (sigemptyset(&action.sa_mask) != 0) return OpenFailure{"signals", LastError("sigemptyset")};
    for (int signal : {SIGINT, SIGTERM, SIGUSR1}) {
        if (sigaction(signal, &action, nullptr) != 0)
            return OpenFailure{"signals", LastError("sigaction")};
    }
    return result;
}

std::string SignalPipe::Take() {
    std::string signals;
    char bytes[64];
    ssize_t n = 0;
    while ((n = read(read_.Get(), bytes, sizeof bytes)) > 0)
        signals.append(bytes, static_cast<size_t>(n));
    return signals;
}
