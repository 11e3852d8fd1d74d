#pragma once
// The drive of one kind of camera: the typed input for a camera, named by its device number,
// turned into that kind's protocol on that camera's link. The dispatcher keeps the motion state
// and the repeat rule and hands every motion, stop and action that goes out to the drive of the
// camera's route (CameraRoutes.h); a new kind of camera is a new drive and writes its own mapping
// of the input's speeds.
#include <cstdint>

#include "protocol/CameraInput.h"

// What a camera can do, as its route tells the windows and inputs.
struct CameraCapabilities {
    bool panTilt = false;
    bool zoom = false;
    bool focus = false;
    bool presets = false;
    bool aux = false;
    bool menu = false;
    bool positionReadBack = false;
    bool proportionalSpeeds = false;
    bool operator==(const CameraCapabilities&) const = default;
};

class CameraDrive {
public:
    virtual ~CameraDrive() = default;
    // The motion goes out; the dispatcher has already dropped a repeat.
    virtual void StartMotion(uint8_t camera, const MotionRequest& request) = 0;
    virtual void Stop(uint8_t camera) = 0;
    // A non-motion action, with the pause between two frames where there is one.
    virtual void RunAction(uint8_t camera, Action action, int argument) = 0;
    // Asks the camera where it points; false when this camera cannot be asked.
    virtual bool QueryPosition(uint8_t camera) = 0;
};
