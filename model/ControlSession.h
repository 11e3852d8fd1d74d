#pragma once
// Run-time state of the operator's control, used on the UI thread only.
#include <cstdint>

struct ControlSession {
    uint8_t deviceAddress = 1;     // put into every frame an operator action builds
    uint32_t currentEndpoint = 0;  // IPv4, network byte order: destination of every datagram
    uint8_t motionState = 0;       // motion code last started, 0 after a stop
};
