#pragma once
// SIGINT, SIGTERM and SIGUSR1 turned into bytes on a pipe, so the poll loop sees them.
#include <optional>
#include <string>

#include "Ports.h"

class SignalPipe {
public:
    // Installs the handlers; nothing on failure, with the reason in *error.
    static std::optional<SignalPipe> Open(std::string* error);

    int ReadFd() const { return read_.Get(); }
    // The signals that came since the last call, in order.
    std::string Take();

private:
    UniqueFd read_;
    UniqueFd write_;
};
