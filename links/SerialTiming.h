#pragma once
// Timing of one frame on the serial line.
#include <chrono>
#include <cstdint>

// Pause after a frame has left before RTS returns the converter to receive:
// 10 ms at 9600 bit/s, 30 ms at every other rate.
std::chrono::milliseconds PacingDelay(int32_t baudRate);

// How long a frame may take to leave the port before the write counts as failed: its time on
// the wire (10 bits a byte) plus a margin of one second for drivers and adapters.
std::chrono::milliseconds DrainBound(int32_t baudRate);
