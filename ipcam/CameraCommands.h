#pragma once
// What the drive of one IP camera asks of it; the camera's session does it over the network.
#include "onvif/PtzRequests.h"
#include "onvif/client/FunctionPresets.h"

class CameraCommands {
public:
    virtual ~CameraCommands() = default;
    virtual void Move(const onvif::PtzVelocity& velocity) = 0;
    virtual void Stop() = 0;
    virtual void FocusMove(double fraction) = 0;
    virtual void FocusStop() = 0;
    virtual void GotoPreset(int number) = 0;
    virtual void SetPreset(int number) = 0;
    virtual void RemovePreset(int number) = 0;
    virtual void Auxiliary(int number, bool on) = 0;
    // Goes to the camera's preset for that function; false when the camera lists none.
    virtual bool RunFunction(onvif::CameraFunction function) = 0;
    virtual void QueryStatus() = 0;
};
