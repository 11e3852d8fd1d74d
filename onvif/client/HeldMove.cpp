/*
 * Passes moves on one at a time: Hold sends or parks, Answered sends the parked one, and the timer
 * re-enters through Hold.
 */
#include "onvif/client/HeldMove.h"

#include "onvif/XsDuration.h"

namespace onvif {

HeldMove::HeldMove(std::unique_ptr<OneShotTimer> renewal, Send send)
    : renewal_(std::move(renewal)), send_(std::move(send)), timeout_(kMoveTimeout) {}

void HeldMove::SetTimeout(std::chrono::milliseconds timeout) { timeout_ = timeout; }

void HeldMove::Hold(const PtzVelocity& velocity) {
    held_ = velocity;
    if (awaitingAnswer_) {
        waiting_ = true;
        return;
    }
    SendNow(velocity);
}

void HeldMove::Answered() {
    awaitingAnswer_ = false;
    if (!waiting_ || !held_) return;
    waiting_ = false;
    SendNow(*held_);
}

// The awaited answer stays due, so a Hold right after this still parks its move.
void HeldMove::Release() {
    held_.reset();
    waiting_ = false;
    renewal_->Stop();
}

void HeldMove::Reset() {
    Release();
    awaitingAnswer_ = false;
}

void HeldMove::SendNow(const PtzVelocity& velocity) {
    awaitingAnswer_ = true;
    // Each move sent restarts the count to the next renewal.
    renewal_->Start(timeout_ * 2 / 5, [this] { Renew(); });
    send_(velocity);
}

// With a 5000 ms timeout this runs 2000 ms after the last send; an answer still due turns it into
// a parked move.
void HeldMove::Renew() {
    if (held_) Hold(*held_);
}

}  // namespace onvif
