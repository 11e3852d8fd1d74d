/*
 * Derives a frame's pause and drain limit from the baud rate alone.
 */
#include "links/SerialTiming.h"

#include "protocol/PelcoFrame.h"

std::chrono::milliseconds PacingDelay(int32_t baudRate) {
    return std::chrono::milliseconds(baudRate == 9600 ? 10 : 30);
}

std::chrono::milliseconds DrainBound(int32_t baudRate) {
    constexpr int64_t kBitsPerByte = 10;  // start, 8 data, stop
    constexpr std::chrono::milliseconds kMargin{1000};
    if (baudRate <= 0) return kMargin;
    const int64_t bits = kBitsPerByte * static_cast<int64_t>(sizeof(PelcoFrame)) * 1000;
    // Adding baudRate - 1 rounds up: 7 bytes at 9600 give 70000 / 9600, so 8 ms plus margin.
    return std::chrono::milliseconds((bits + baudRate - 1) / baudRate) + kMargin;
}
