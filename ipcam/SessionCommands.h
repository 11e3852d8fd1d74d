/*
 * Forwards each command of a camera's drive unchanged to its session, so the drive needs to know
 * only the CameraCommands interface. The adapter keeps no state of its own beyond the reference.
 */
#pragma once
// A camera's session seen as the commands its drive gives.
#include "ipcam/CameraCommands.h"
#include "onvif/client/CameraSession.h"

class SessionCommands final : public CameraCommands {
public:
    explicit SessionCommands(onvif::CameraSession& session) : session_(session) {}
    void Move(const onvif::PtzVelocity& velocity) override { session_.Move(velocity); }
    void Stop() override { session_.Stop(); }
    void FocusMove(double fraction) override { session_.FocusMove(fraction); }
    void FocusStop() override { session_.FocusStop(); }
    void GotoPreset(int number) override { session_.GotoPreset(number); }
    void SetPreset(int number) override { session_.SetPreset(number); }
    void RemovePreset(int number) override { session_.RemovePreset(number); }
    void Auxiliary(int number, bool on) override { session_.Auxiliary(number, on); }
    // The session's answer is handed back as it is; OnvifCameraDrive does not use it.
    bool RunFunction(onvif::CameraFunction function) override {
        return session_.RunFunction(function);
    }
    void QueryStatus() override { session_.QueryStatus(); }

private:
    // Not owned: the session must outlive this object.
    onvif::CameraSession& session_;
};
