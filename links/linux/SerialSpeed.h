#pragma once
// The termios speed of a bit rate.
#include <termios.h>

#include <cstdint>
#include <optional>

// None for a rate the system does not know.
std::optional<speed_t> SpeedOf(int32_t baudRate);
