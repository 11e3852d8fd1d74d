#include "ipcam/OnvifCameraDrive.h"

#include "ipcam/MotionVelocity.h"
#include "ipcam/PanelFunctions.h"

void OnvifCameraDrive::StartMotion(const MotionRequest& request) {
    const IpMotion motion = IpMotionOf(request);
    // A focus after a move (or the other way round) first ends what ran before.
    if (motion.focus) {
        if (moving_) camera_.Stop();
        moving_ = false;
        focusing_ = true;
        camera_.FocusMove(*motion.focus);
        return;
    }
    if (focusing_) {
        camera_.FocusStop();
        focusing_ = false;
    }
    if (!motion.velocity) return;
    camera_.Move(*motion.velocity);
    moving_ = true;
}

void OnvifCameraDrive::Stop() {
    // A release always stops pan, tilt and zoom, whatever the drive believes ran: a stop
    // that is never needed costs one request, one that is missing leaves a camera moving.
    camera_.Stop();
    if (focusing_) camera_.FocusStop();
    moving_ = false;
    focusing_ = false;
}

void OnvifCameraDrive::StopDevice(uint8_t /*address*/) { Stop(); }

void OnvifCameraDrive::RunAction(Action action, int argument) {
    switch (action) {
        case Action::GoToPreset: camera_.GotoPreset(argument); break;
        case Action::SetPreset: camera_.SetPreset(argument); break;
        case Action::ClearPreset: camera_.RemovePreset(argument); break;
        case Action::AuxOn: camera_.Auxiliary(argument, true); break;
        case Action::AuxOff: camera_.Auxiliary(argument, false); break;
        default:
            if (const auto function = FunctionOfAction(action)) camera_.RunFunction(*function);
            break;
    }
}
