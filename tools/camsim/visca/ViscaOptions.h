#pragma once
// The command line of dravent-camsim --visca.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ViscaCamera.h"

struct ViscaOptions {
    std::string bindAddress = "127.0.0.1";
    std::optional<uint16_t> ipPort;   // VISCA over IP (the header) on UDP; 0: a free port
    std::optional<uint16_t> udpPort;  // raw VISCA on UDP
    std::optional<uint16_t> tcpPort;  // raw VISCA on TCP
    bool pty = false;                 // raw VISCA on a pseudo-terminal
    int lateMs = 0;                   // every reply goes out this late
    ViscaFaults faults;
};

struct ParsedViscaArguments {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    ViscaOptions options;
    std::string error;
};

// True when the arguments ask for the VISCA camera (--visca anywhere).
bool WantsVisca(std::span<const std::string> args);
ParsedViscaArguments ParseViscaArguments(std::span<const std::string> args);
std::string ViscaHelpText();
