#pragma once
// SIGINT, SIGTERM and SIGUSR1 turned into bytes on a pipe, so the poll loop sees them.
#include <string>

#include "Ports.h"

class SignalPipe {
public:
    // Installs the handlers.
    static Opened<SignalPipe> Open();

    int ReadFd() const { return read_.Get(); }
    // The signals that came since the last call, in order.
    std::string Take();

private:
    UniqueFd read_;
    UniqueFd write_;
};
