#pragma once
// tcdrain with a time limit.
#include <chrono>

// Waits until the output written to fd has left the transmitter (tcdrain, which also waits for
// the UART's FIFO and shift register). After `bound` the pending output is discarded and
// ETIMEDOUT returned. Returns 0 or the errno of the failed call.
int BoundedDrain(int fd, std::chrono::milliseconds bound);
