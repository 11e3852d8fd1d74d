#pragma once
// The command line of dravent-camsim.
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CannedReply.h"

enum ExitCode : int {
    kExitOk = 0,
    kExitFailure = 1,  // a port or device could not be opened or read
    kExitUsage = 2,    // bad arguments
    kExitTooFew = 3,   // --timeout ended the run before --count frames came
};

struct UdpEndpoint {
    std::string address;  // dotted IPv4
    uint16_t port = 0;
    bool operator==(const UdpEndpoint&) const = default;
};

struct Options {
    std::optional<uint16_t> udpPort;  // 0: the system picks a free port
    std::string bindAddress = "127.0.0.1";
    std::string serialPath;
    int baud = 2400;
    bool pty = false;
    bool raw = false;
    bool from = false;
    bool state = false;
    std::vector<CannedReply> replies;
    std::optional<UdpEndpoint> replyTo;
    bool ignoreFirstStop = false;           // each camera ignores its first stop while moving
    std::chrono::milliseconds watchdog{0};  // a motion ends after this long without a frame
    long count = 0;                         // 0: no limit
    double timeoutSeconds = 0;              // 0: no limit
};

struct ParsedArguments {
    enum class Outcome { Run, Help, Version, Error };
    Outcome outcome = Outcome::Run;
    Options options;
    std::string error;  // for Outcome::Error
};

// args: the arguments after the program name.
ParsedArguments ParseArguments(std::span<const std::string> args);

std::string UsageLine();
std::string HelpText();
