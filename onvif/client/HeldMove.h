#pragma once
// The velocity the operator holds, and when it goes to the camera: at once when no move is
// awaiting its answer, otherwise only the newest waits for that answer (a move overtaken
// before it went is never sent); while held it is sent again at 40% of its timeout, so the
// camera's own timeout never stops a held move.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "onvif/PtzRequests.h"
#include "platform/OneShotTimer.h"

namespace onvif {

class HeldMove {
public:
    using Send = std::function<void(const PtzVelocity&)>;

    HeldMove(std::unique_ptr<OneShotTimer> renewal, Send send);

    // The timeout each move carries; renewals follow at 40% of it.
    void SetTimeout(std::chrono::milliseconds timeout);
    // The operator's new velocity: sent now, or kept as the one to send next.
    void Hold(const PtzVelocity& velocity);
    // The move sent last was answered (or failed): the waiting one goes.
    void Answered();
    // Nothing is held any more: no renewal, nothing waiting; an answer still due sends nothing.
    void Release();
    // As new, for a new connection: the answer awaited will never be told.
    void Reset();
    bool Held() const { return held_.has_value(); }

private:
    void SendNow(const PtzVelocity& velocity);
    void Renew();

    std::unique_ptr<OneShotTimer> renewal_;
    Send send_;
    std::chrono::milliseconds timeout_;
    std::optional<PtzVelocity> held_;
    bool awaitingAnswer_ = false;
    bool waiting_ = false;  // the held velocity goes when the answer comes
};

}  // namespace onvif
