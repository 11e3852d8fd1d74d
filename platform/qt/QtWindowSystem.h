#pragma once
// Window lookup by caption and synchronous messages over Qt. A send from another thread is
// handed to the GUI thread and waits there until handled, or until Shutdown() releases it;
// after Shutdown() other threads get 0 at once. On the GUI thread calls run directly, always.
#include <memory>

#include "platform/WindowSystem.h"

class QtWindowSystem final : public WindowSystem {
public:
    // heldKeyRepeat: what the session was found to do (Presses where no X server was asked).
    explicit QtWindowSystem(KeyRepeat heldKeyRepeat = KeyRepeat::Presses);
    ~QtWindowSystem() override;

    intptr_t Send(std::string_view caption, uint32_t message, uintptr_t wParam,
                  intptr_t lParam) override;
    // Any thread; from another thread it waits for the GUI thread like Send.
    std::optional<ScreenRect> WindowRect(std::string_view caption) override;
    void Shutdown() override;
    KeyRepeat HeldKeyRepeat() const override { return heldKeyRepeat_; }

    // Calls from other threads waiting for the GUI thread to take them up.
    size_t QueuedCalls() const;

    struct Calls;  // the queue shared with the calls posted to the GUI thread

private:
    std::shared_ptr<Calls> calls_;
    KeyRepeat heldKeyRepeat_;
};
