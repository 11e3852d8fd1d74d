#pragma once
// What an operator's motion asks of an ONVIF camera: a continuous pan/tilt/zoom velocity in
// the generic space, or a continuous focus.
#include <optional>

#include "onvif/PtzRequests.h"
#include "protocol/CameraInput.h"

struct IpMotion {
    // Set for a pan, tilt or zoom: every part the motion does not move is zero, so the
    // camera stops what the previous motion moved.
    std::optional<onvif::PtzVelocity> velocity;
    // Set for a focus: -1..1 of the camera's speed range, negative near.
    std::optional<double> focus;
};

// Pan + right, tilt + up, zoom + tele. The slider's 1..100 is the fraction of full speed; an
// input's own speeds are 0..kMaxOwnSpeed; a zoom riding along without a slider speed runs at
// full speed, as a Pelco zoom has no speed either.
IpMotion IpMotionOf(const MotionRequest& request);
