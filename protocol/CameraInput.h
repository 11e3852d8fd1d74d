#pragma once
// Operator input to the selected camera, whatever it comes from: a pad button's or a key's
// window message, or an input whose speeds a window message cannot carry (a proportional
// stick). The dispatcher implements it; the frames are built when a call arrives.
#include <cstdint>
#include <optional>

#include "protocol/Commands.h"

// The pan and tilt speeds of an input that has its own, in steps of 1/kMaxOwnSpeed of the
// camera's full speed, 0..kMaxOwnSpeed each (more counts as kMaxOwnSpeed).
struct PanTiltSpeeds {
    uint8_t pan = 0;
    uint8_t tilt = 0;
    bool operator==(const PanTiltSpeeds&) const = default;
};
inline constexpr uint8_t kMaxOwnSpeed = 0x3F;

// A speed as a fraction of the camera's full speed, 0..1: what every drive maps to its own units
// (a new kind of camera writes only that mapping).
using SpeedFraction = double;
// The slider's 1..100 as a fraction: s / 100.
SpeedFraction SliderFraction(int speed);
// An own speed step k as a fraction: k / kMaxOwnSpeed.
SpeedFraction StepFraction(uint8_t step);

struct MotionRequest {
    Motion motion = Motion::None;
    // The speed slider's 1..100, for an input without speeds of its own.
    int speed = 0;
    // Set by an input with its own speeds; the slider's speed is then not used.
    std::optional<PanTiltSpeeds> ownSpeeds;
    // A zoom (ZoomTele or ZoomWide) that rides along in the same frame as a pan or tilt; a
    // zoom alone may come here or as the motion, the frame is the same.
    Motion zoom = Motion::None;

    // The pan and tilt speeds as fractions of full speed: the own speeds, else the slider's.
    SpeedFraction PanFraction() const {
        return ownSpeeds ? StepFraction(ownSpeeds->pan) : SliderFraction(speed);
    }
    SpeedFraction TiltFraction() const {
        return ownSpeeds ? StepFraction(ownSpeeds->tilt) : SliderFraction(speed);
    }
};

class CameraInput {
public:
    virtual ~CameraInput() = default;
    // Sends the motion unless the same one runs already: the same motion from the slider's
    // speed, or the same motion at the same own speeds and zoom (a new speed of a stick goes
    // out).
    virtual void StartMotion(const MotionRequest& request) = 0;
    // Sends the stop frame and clears the motion state, also when nothing moves.
    virtual void Stop() = 0;
    // The stop frame to the camera of that device number (one selected before), clearing the
    // motion state.
    virtual void StopDevice(uint8_t address) = 0;
    // The non-motion actions, with the pause between two frames where there is one.
    virtual void RunAction(Action action, int argument) = 0;
};
