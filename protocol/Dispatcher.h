#pragma once
// The one send path of the operator's input: the motion state and repeat rules, kept per camera,
// then the drive of the camera's route (CameraRoutes) for every motion, stop and action. The
// configured line's own sending (relays, the configuration dialog) goes through here too.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "model/ControlSession.h"
#include "protocol/CameraInput.h"
#include "protocol/Commands.h"
#include "protocol/ConfiguredLine.h"
#include "protocol/LineEvent.h"
#include "protocol/WireFrame.h"

class CameraRoutes;
class ConfiguredPelcoDrive;
class LineTap;

class Dispatcher final : public CameraInput {
public:
    Dispatcher(ControlSession& session, ConfiguredLine& line, ConfiguredPelcoDrive& configured,
               CameraRoutes& routes);

    // The configured line's sending, as ConfiguredLine does it (relays, tests, the dialog).
    void SendFrame(const WireFrame& frame) { line_.SendFrame(frame); }
    LineLink RelayFrame(const WireFrame& frame) { return line_.RelayFrame(frame); }
    LineLink ChosenLink() const { return line_.ChosenLink(); }
    LineTap& Tap() { return line_.Tap(); }
    // Where the selected camera is asked: its drive reads the position back (Pelco D's queries,
    // an IP camera's GetStatus); nothing for a camera that cannot tell.
    void QueryPosition();
    // Own speeds above kMaxOwnSpeed go out as kMaxOwnSpeed.
    void StartMotion(const MotionRequest& request) override;
    // The motion at the slider's speed 1..100, unless it is the one already running.
    void StartMotion(Motion motion, int speed);
    void Stop() override;
    // The stop to the given device number, whichever is selected now (a stick's motion that was
    // sent to the camera selected before); clears the motion state.
    void StopDevice(uint8_t address) override;
    void RunAction(Action action, int argument = 0) override;
    // The input of a named camera, selected or not (a tour, a keyboard line): the same rules,
    // its own motion state.
    void StartMotionOf(uint8_t camera, const MotionRequest& request);
    void RunActionOf(uint8_t camera, Action action, int argument);
    // The configured way in the given protocol, whatever the settings hold (the configuration
    // dialog sends in the protocol its list shows).
    void RunActionIn(FrameProtocol protocol, Action action, int argument = 0);
    // True while a motion of that camera runs.
    bool Moving(uint8_t camera) const;
    // Stops each of these cameras that moves (before its route changes).
    void StopMoving(const std::vector<uint8_t>& cameras);

    void StartLinks() { line_.StartLinks(); }
    void Reconfigure(const std::function<void()>& runDialog) { line_.Reconfigure(runDialog); }
    void SelectEndpointOfDevice() { line_.SelectEndpointOfDevice(); }
    void FollowDeviceAddress() { line_.FollowDeviceAddress(); }

private:
    // The motion that runs on a camera: its code (0: none), its own speeds (none at the
    // slider's speed), the zoom riding along.
    struct Running {
        uint8_t code = 0;
        std::optional<PanTiltSpeeds> speeds;
        Motion zoom = Motion::None;
        bool operator==(const Running&) const = default;
    };

    ControlSession& session_;
    ConfiguredLine& line_;
    ConfiguredPelcoDrive& configured_;
    CameraRoutes& routes_;
    std::array<Running, 256> running_{};
};
