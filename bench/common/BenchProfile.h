#pragma once
// The profile every benchmark starts the panel with: first-run defaults, but every endpoint on
// loopback, so nothing the panel sends can leave this host.
#include <cstdint>
#include <string>

class Profile;

struct BenchProfile {
    int firstEndpoint = 11;    // endpoint n is 127.0.0.<firstEndpoint + n - 1>
    uint16_t port = 6000;      // "IPPort"
    bool serial = false;       // "FlagCom"; the network ("FlagLan") is always on
    std::string serialDevice;  // [Ports] COM1 when serial
};

void WriteBenchProfile(Profile& profile, const BenchProfile& wanted);
