#pragma once
// Where the simulated ONVIF camera points and how a continuous move carries it: pan and tilt
// in the generic space -1..1, zoom 0..1, each moving at velocity x its rate until a stop, the
// move's timeout, or the end of its range. Time comes from the simulator's clock, so tests
// step it by hand; the position is worked out whenever it is asked for.
#include <chrono>
#include <optional>

#include "SimClock.h"

struct PtzPoint {
    double pan = 0;
    double tilt = 0;
    double zoom = 0;
};

struct PtzVelocityRequest {
    std::optional<double> pan;  // absent: that axis does not move
    std::optional<double> tilt;
    std::optional<double> zoom;
};

// Generic units a second at velocity 1: pan and tilt cross their range in 4 s, zoom in 4 s.
inline constexpr double kPanTiltRate = 0.5;
inline constexpr double kZoomRate = 0.25;

class PtzMotion {
public:
    explicit PtzMotion(const SimClock& clock) : clock_(clock) {}

    // A new move; `timeout` nullopt runs until Stop. Velocities are held to -1..1.
    void Move(const PtzVelocityRequest& velocity, std::optional<std::chrono::milliseconds> timeout);
    void Stop(bool panTilt, bool zoom);
    // Puts the camera at `point` at once and ends any move.
    void JumpTo(const PtzPoint& point);

    PtzPoint Position() const;
    bool PanTiltMoving() const;
    bool ZoomMoving() const;

private:
    using TimePoint = SimClock::TimePoint;
    // The position now; the move's start moves up to now, so later velocities add from here.
    void Settle();
    TimePoint MoveEnd() const;

    const SimClock& clock_;
    PtzPoint start_;  // where the running move started (or the camera rests)
    PtzPoint velocity_;
    TimePoint since_{};
    std::optional<TimePoint> deadline_;
};
