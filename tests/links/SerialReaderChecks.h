#pragma once
// Checks of the serial reader's life that hold on every kind of port: a pty on POSIX, a COM
// port on Windows. The caller's link runs on a WatchedOs and tells window of what it reads.
#include <cstdint>
#include <functional>
#include <vector>

class BufferWindow;
class SerialLink;
class WatchedOs;

// Started, the link's reader waits without a time limit and ends, woken, once the port is
// released.
void CheckReleaseEndsTheWaitingReader(SerialLink& link, WatchedOs& os);
// Restarted, the link keeps one reader, the new opening's, and it hands over what the far end
// sends.
void CheckRestartKeepsOnlyTheNewReader(
    SerialLink& link, BufferWindow& window,
    const std::function<void(const std::vector<uint8_t>&)>& farEndSends);
