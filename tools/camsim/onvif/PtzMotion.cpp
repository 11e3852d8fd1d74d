/*
 * Works out the position from a start point, a velocity and the time since, with no timer. Settle
 * makes the current position the new start, and Move and Stop call it before they change a
 * velocity; otherwise the new velocity would count for time already past.
 */
#include "PtzMotion.h"

#include <algorithm>

namespace {

double Seconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

// From 0.8 at velocity 1 and rate 0.5, one second gives 1.3, held to 1.
double Moved(double from, double velocity, double rate, double seconds, double low, double high) {
    return std::clamp(from + velocity * rate * seconds, low, high);
}

double Held(double velocity) { return std::clamp(velocity, -1.0, 1.0); }

}  // namespace

PtzMotion::TimePoint PtzMotion::MoveEnd() const {
    const TimePoint now = clock_.Now();
    return deadline_ ? std::min(now, *deadline_) : now;
}

PtzPoint PtzMotion::Position() const {
    // Settle reads the clock several times, so since_ can land just after the deadline; a negative
    // time would move the camera backwards.
    const double seconds = std::max(0.0, Seconds(MoveEnd() - since_));
    return {Moved(start_.pan, velocity_.pan, kPanTiltRate, seconds, -1, 1),
            Moved(start_.tilt, velocity_.tilt, kPanTiltRate, seconds, -1, 1),
            Moved(start_.zoom, velocity_.zoom, kZoomRate, seconds, 0, 1)};
}

void PtzMotion::Settle() {
    const bool expired = deadline_ && clock_.Now() >= *deadline_;
    // Needs the old since_ and velocity_, so it comes before they change.
    start_ = Position();
    since_ = clock_.Now();
    if (expired) {
        velocity_ = {};
        deadline_.reset();
    }
}

bool PtzMotion::PanTiltMoving() const {
    if (deadline_ && clock_.Now() >= *deadline_) return false;
    const PtzPoint at = Position();
    // A move pushing against the end of its range has nowhere to go.
    const auto free = [](double position, double velocity) {
        return (velocity > 0 && position < 1) || (velocity < 0 && position > -1);
    };
    return free(at.pan, velocity_.pan) || free(at.tilt, velocity_.tilt);
}

bool PtzMotion::ZoomMoving() const {
    if (deadline_ && clock_.Now() >= *deadline_) return false;
    const double zoom = Position().zoom;
    return (velocity_.zoom > 0 && zoom < 1) || (velocity_.zoom < 0 && zoom > 0);
}

void PtzMotion::Move(const PtzVelocityRequest& velocity,
                     std::optional<std::chrono::milliseconds> timeout) {
    Settle();
    velocity_ = {Held(velocity.pan.value_or(0)), Held(velocity.tilt.value_or(0)),
                 Held(velocity.zoom.value_or(0))};
    deadline_.reset();
    if (timeout) deadline_ = since_ + *timeout;
}

// The deadline stays, so an axis left running still ends on time.
void PtzMotion::Stop(bool panTilt, bool zoom) {
    Settle();
    if (panTilt) velocity_.pan = velocity_.tilt = 0;
    if (zoom) velocity_.zoom = 0;
}

void PtzMotion::JumpTo(const PtzPoint& point) {
    start_ = point;
    velocity_ = {};
    since_ = clock_.Now();
    deadline_.reset();
}
