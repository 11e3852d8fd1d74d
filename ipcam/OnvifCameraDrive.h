#pragma once
// The typed operator input of one ONVIF camera: held motions become continuous moves, their
// release a stop, presets and AUX outputs their PTZ requests. What the camera has no word for
// (auto scan, auto pan, pan limits, its menu, reset) sends nothing.
#include "ipcam/CameraCommands.h"
#include "protocol/CameraInput.h"

class OnvifCameraDrive final : public CameraInput {
public:
    explicit OnvifCameraDrive(CameraCommands& camera) : camera_(camera) {}

    void StartMotion(const MotionRequest& request) override;
    // Stops pan, tilt and zoom, and the focus when it was focusing.
    void Stop() override;
    void StopDevice(uint8_t address) override;
    void RunAction(Action action, int argument) override;

private:
    CameraCommands& camera_;
    bool moving_ = false;
    bool focusing_ = false;
};
