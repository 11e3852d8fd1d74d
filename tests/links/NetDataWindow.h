#pragma once
// Stands in for the main window's WM_NET_DATA handler: records what the network receive
// buffer holds at each notification, then takes the whole frames out as the main window does.
// Its handler can be held, to keep a receiver waiting in its hand-over.
#include <condition_variable>
#include <mutex>
#include <vector>

#include "LoopbackPeer.h"
#include "support/Recorders.h"

class ReceiveBuffer;

class NetDataWindow {
public:
    explicit NetDataWindow(ReceiveBuffer& buffer);

    CallbackTarget target;

    // The buffer's content at each notification so far.
    std::vector<Bytes> Seen() const;
    // Up to 5 s for the n-th notification; false if it did not come.
    bool WaitForNotifications(size_t n);
    // The next notification stays in the handler until Release().
    void HoldNext();
    bool WaitUntilHeld();
    void Release();

private:
    intptr_t OnMessage(uint32_t message);
    bool WaitFor(const std::function<bool()>& ready);

    ReceiveBuffer& buffer_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Bytes> seen_;
    bool holdNext_ = false;
    bool held_ = false;
};
