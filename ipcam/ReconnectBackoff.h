#pragma once
// When a camera that stays refused or unreachable is tried again by itself: only while the
// operator watches it (it is the selected camera, or the cameras' window is open), after 1 s,
// then 2, 4, 8, 16 and 30 s from then on, each wait counted from the failure before. Nothing
// runs for a camera nobody watches, or one that is connected, connecting, or refused for a
// reason another try cannot mend (a wrong password, a certificate to confirm).
#include <chrono>
#include <functional>
#include <memory>

#include "platform/OneShotTimer.h"

class ReconnectBackoff {
public:
    enum class Health {
        Connected,  // the count starts over
        Trying,     // connecting: its outcome decides
        Failing,    // refused or unreachable: worth another try
        Stuck,      // needs the operator (password, certificate)
    };

    ReconnectBackoff(std::unique_ptr<OneShotTimer> timer, std::function<void()> reconnect);

    void SetWatched(bool watched);
    // The camera's state after a change.
    void Changed(Health health);

    static constexpr std::chrono::milliseconds kFirstWait{1000};
    static constexpr std::chrono::milliseconds kLongestWait{30000};

private:
    void Schedule();

    std::unique_ptr<OneShotTimer> timer_;
    std::function<void()> reconnect_;
    std::chrono::milliseconds nextWait_ = kFirstWait;
    Health health_ = Health::Trying;
    bool watched_ = false;
    bool waiting_ = false;
};
