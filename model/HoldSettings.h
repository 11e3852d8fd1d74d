#pragma once
// How a camera keeps a held move and how it is stopped, per camera of the table. The defaults
// keep what every other camera gets: one frame per hold, the protocol's stop, nothing checked.
#include <cstdint>

enum class StopMethod : uint8_t {
    ProtocolStop,   // the protocol's stop frame
    ZeroSpeedMove,  // the held direction at speed 0
    Both,           // the zero-speed move, then the stop frame
};

inline constexpr int kMaxRenewSeconds = 60;

struct HoldSettings {
    // The held motion's frame again every this many seconds (0: never), for domes whose
    // watchdog stops a drive that no command renewed.
    int renewSeconds = 0;
    StopMethod stopMethod = StopMethod::ProtocolStop;
    // After a stop, the position asked twice half a second apart (Pelco D, on a line that
    // answers); a camera that still moved gets the stop again, then the other method.
    bool checkStop = false;
    bool operator==(const HoldSettings&) const = default;
};
