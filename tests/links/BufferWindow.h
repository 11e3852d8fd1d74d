#pragma once
// Stands in for the main window's handler of one data message (WM_SERIAL_DATA or WM_NET_DATA):
// records what the receive buffer holds at each notification, then takes the whole frames out
// as the main window does. Its handler can be held, to keep a reader waiting in its hand-over.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "support/Recorders.h"

class ReceiveBuffer;

class BufferWindow {
public:
    BufferWindow(ReceiveBuffer& buffer, uint32_t dataMessage);

    CallbackTarget target;

    // The buffer's content at each notification so far.
    std::vector<std::vector<uint8_t>> Seen() const;
    // Up to 5 s for the n-th notification; false if it did not come.
    bool WaitForNotifications(size_t n);
    // The next notification stays in the handler until Let go.
    void HoldNext();
    bool WaitUntilHeld();
    void LetGo();

private:
    intptr_t OnMessage(uint32_t message);
    bool WaitFor(const std::function<bool()>& ready);

    ReceiveBuffer& buffer_;
    const uint32_t dataMessage_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::vector<uint8_t>> seen_;
    bool holdNext_ = false;
    bool held_ = false;
};
