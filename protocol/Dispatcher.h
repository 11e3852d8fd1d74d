#pragma once
// The one send path of every frame, the motion state rules and the start of the links.
#include <functional>
#include <optional>

#include "model/ControlSession.h"
#include "protocol/CameraInput.h"
#include "protocol/Commands.h"
#include "protocol/LineEvent.h"
#include "protocol/WireFrame.h"

struct AppSettings;
struct DeviceIpMap;
class SerialChannel;
class NetChannel;
class Sleeper;
class LineTap;
class IpCameraDrives;

// True when frames go to the serial link: FlagCom set and FlagLan clear.
bool SerialIsChosen(const AppSettings& settings);

class Dispatcher final : public CameraInput {
public:
    Dispatcher(AppSettings& settings, DeviceIpMap& map, ControlSession& session,
               SerialChannel& serial, NetChannel& net, Sleeper& sleeper, LineTap& tap);

    // Serial link when chosen; otherwise the network, switching the endpoint (and setting the
    // network link up again) when the frame's device number 0..64 maps to another endpoint.
    // The frame goes out as given, in whichever protocol it is.
    // Each frame is shown in the line monitor as sent (while the monitor is open).
    void SendFrame(const WireFrame& frame);
    // The same for a frame received on the serial line and sent on: no row of its own, the
    // receiving side shows one row with both ends. Returns where the frame went.
    LineLink RelayFrame(const WireFrame& frame);
    // The Pelco D queries of pan, tilt and zoom position to the current device, on the chosen
    // link; nothing with Pelco P chosen, which has no such query. An IP camera is asked by its
    // drive.
    void QueryPosition();
    // From now on a device number that names an IP camera is driven through `drives` (null:
    // none); every other number, and the configuration dialog's actions, go the Pelco way.
    void RouteIpCameras(IpCameraDrives* drives) { ipCameras_ = drives; }
    // The link frames go out on now: the serial port, or the current endpoint.
    LineLink ChosenLink() const;
    LineTap& Tap() { return tap_; }
    // Own speeds above kMaxOwnSpeed go out as kMaxOwnSpeed.
    void StartMotion(const MotionRequest& request) override;
    // The motion at the slider's speed 1..100, unless it is the one already running.
    void StartMotion(Motion motion, int speed);
    void Stop() override;
    // The stop frame to the given device number, whichever is selected now (a stick's motion
    // that was sent to the camera selected before); clears the motion state.
    void StopDevice(uint8_t address) override;
    void RunAction(Action action, int argument = 0) override;
    // The same in the given protocol, whatever the settings hold (the configuration dialog
    // sends in the protocol its list shows).
    void RunActionIn(FrameProtocol protocol, Action action, int argument = 0);
    // Serial when FlagCom is set (a failure ends here), then the network when FlagLan is set.
    void StartLinks();
    // Release the serial port, run the dialog, re-select the endpoint, start the links again.
    void Reconfigure(const std::function<void()>& runDialog);
    // currentEndpoint = the map entry of deviceAddress.
    void SelectEndpointOfDevice();
    // After a change of deviceAddress: the endpoint follows and the network link is set up
    // again, whichever link is chosen.
    void FollowDeviceAddress();

private:
    LineLink SendUntapped(const WireFrame& frame);
    CameraInput* IpDriveOf(uint8_t address) const;

    AppSettings& settings_;
    DeviceIpMap& map_;
    ControlSession& session_;
    SerialChannel& serial_;
    NetChannel& net_;
    Sleeper& sleeper_;
    LineTap& tap_;
    IpCameraDrives* ipCameras_ = nullptr;
    // The own speeds of the running motion; none when it runs at the slider's speed.
    std::optional<PanTiltSpeeds> runningSpeeds_;
    // The zoom riding along with the running pan or tilt.
    Motion runningZoom_ = Motion::None;
};
