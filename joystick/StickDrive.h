#pragma once
// The joystick drive: while a joystick is open it reads the stick's present state every 10 ms
// on the UI thread and turns it into camera input. The send path blocks for the line, so each
// poll reads the state the stick has when the line can take a frame again: no backlog.
//
// What goes out: a frame whenever the stick's command changes (direction, either speed, zoom),
// one stop when it returns to the dead zone, nothing at rest. The pad and the stick share the
// camera, the latest input winning: once something else has stopped the camera (a pad button
// let go) while the stick is deflected, the stick's command goes out again. When the device
// number changes under a running stick motion, the old camera gets a stop and the stick drives
// the new one only once it has been back in the dead zone.
#include <chrono>
#include <cstdint>
#include <vector>

#include "joystick/JoystickControl.h"
#include "joystick/StickCommand.h"

class CameraInput;
class CameraPanel;
class OneShotTimer;
class Profile;
class SelectedCamera;
class StickDevice;
struct ControlSession;

inline constexpr std::chrono::milliseconds kStickPollPeriod{10};

class StickDrive final : public JoystickControl {
public:
    // selection: the operator's camera, which the drive follows as it changes.
    StickDrive(StickDevice& device, CameraInput& camera, ControlSession& session,
               SelectedCamera& selection, CameraPanel& panel, OneShotTimer& poll, Profile& profile,
               JoystickSettings settings);
    ~StickDrive() override;
    StickDrive(const StickDrive&) = delete;
    StickDrive& operator=(const StickDrive&) = delete;

    // The system says devices came or went: opens the joystick if none is open.
    void DevicesChanged();
    // The panel closes: what the drive runs stops (no camera is left moving), nothing more is
    // read. The settings stay as they are.
    void Shutdown() { Close(); }

    StickSnapshot Snapshot() const override { return state_; }
    const JoystickSettings& Settings() const override { return settings_; }
    void Apply(const JoystickSettings& settings) override;
    void Save() override;
    void SetEnabled(bool enabled) override;
    void Prepare() override;
    StickBackend Backend() const override;

private:
    void TryOpen();
    // Stops the drive's own motion and the poll, and closes the device.
    void Close();
    void Poll();
    // The selection changed (the field, a button) maybe under a running motion.
    void FollowSelection(uint8_t before);
    // The one-shot bindings act on a press.
    void FollowPresses(const StickSnapshot& now);
    void Press(const Binding& binding);
    void FollowHeld(Motion wanted);
    void FollowStick(const StickCommand& command);
    // Stops what the drive has running: the stick's motion or a held binding's.
    void StopOwnMotion();

    StickDevice& device_;
    CameraInput& camera_;
    ControlSession& session_;
    SelectedCamera& selection_;
    int selectionKey_ = 0;
    CameraPanel& panel_;
    OneShotTimer& poll_;
    Profile& profile_;
    JoystickSettings settings_;

    bool open_ = false;
    StickSnapshot state_;  // as last read
    // The stick's command that last went out (at rest after its stop).
    StickCommand sent_;
    // The motion held bindings (hat, buttons) run now: a direction, a zoom or a focus.
    Motion held_ = Motion::None;
    // After a device number change under a running motion: the stick and the held bindings
    // drive nothing until they are back at rest.
    bool waitForRest_ = false;
};
