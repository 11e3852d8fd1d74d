#pragma once
// The typed operator input of one ONVIF camera: held motions become continuous moves, their
// release a stop, presets and AUX outputs their PTZ requests. Auto scan and its off, the pan
// limits and the menu go to the presets the camera names for them (PanelFunctions); what the
// camera has no preset for, and auto pan and reset, send nothing.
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
