/*
 * Chooses the way each frame goes and remembers which motion is running. Motions and actions go to
 * the IP camera drive of the device if it has one; otherwise they become frames in the configured
 * protocol, which SendFrame() passes to the serial or network link and then shows to the line tap.
 * motionState, runningSpeeds_ and runningZoom_ together describe the running motion: StartMotion()
 * sets them and StopDevice() clears them, so they must change together.
 */
#include "protocol/Dispatcher.h"

#include <algorithm>
#include <utility>

#include "model/AppSettings.h"
#include "model/DeviceIpMap.h"
#include "platform/Sleeper.h"
#include "protocol/Channels.h"
#include "protocol/IpCameraDrives.h"
#include "protocol/LineTap.h"
#include "protocol/PelcoP.h"

bool SerialIsChosen(const AppSettings& settings) {
    // With both flags set, or neither, frames take the network.
    return settings.FlagCom != 0 && settings.FlagLan == 0;
}

Dispatcher::Dispatcher(AppSettings& settings, DeviceIpMap& map, ControlSession& session,
                       SerialChannel& serial, NetChannel& net, Sleeper& sleeper, LineTap& tap)
    : settings_(settings),
      map_(map),
      session_(session),
      serial_(serial),
      net_(net),
      sleeper_(sleeper),
      tap_(tap) {}

void Dispatcher::SendFrame(const WireFrame& frame) {
    // The link is taken from the send itself, because sending may switch the endpoint; the monitor
    // then names the one really used.
    const LineLink link = SendUntapped(frame);
    tap_.Push(LineDirection::Sent, ProtocolOf(frame), link, frame.Bytes());
}

LineLink Dispatcher::RelayFrame(const WireFrame& frame) { return SendUntapped(frame); }

LineLink Dispatcher::ChosenLink() const {
    if (SerialIsChosen(settings_)) return LineLink::Serial(settings_.ComPort);
    return LineLink::Endpoint(session_.currentEndpoint, static_cast<uint16_t>(settings_.IPPort));
}

LineLink Dispatcher::SendUntapped(const WireFrame& frame) {
    if (SerialIsChosen(settings_)) {
        serial_.WriteFrame(frame);
        return ChosenLink();
    }
    // Devices above 64 (only relayed frames name them) keep the current endpoint.
    if (const int device = DeviceNumberOf(frame); device <= kMaxDeviceAddress) {
        const uint32_t endpoint = map_[device];
        // Setup() rebuilds both sockets, so it runs only when the endpoint changes; further frames
        // to the same device reuse the link.
        if (endpoint != session_.currentEndpoint) {
            session_.currentEndpoint = endpoint;
            net_.Setup();
        }
    }
    net_.Send(frame);
    return ChosenLink();
}

void Dispatcher::QueryPosition() {
    // A drive that takes the query ends it here; otherwise the Pelco D queries go out.
    if (ipCameras_ != nullptr && ipCameras_->QueryPosition(session_.deviceAddress)) return;
    if (ProtocolOf(settings_) != FrameProtocol::PelcoD) return;
    for (const PelcoFrame& query : PositionQueries(session_.deviceAddress)) SendFrame(query);
}

namespace {

PelcoFrame FrameOf(const MotionRequest& request, uint8_t address) {
    if (!request.ownSpeeds) return MotionFrame(request.motion, address, request.speed);
    // Limits each axis separately: a pan of 0x50 goes out as 0x3F while a tilt of 0x10 stays as it
    // is.
    const auto limited = [](uint8_t speed) { return std::min(speed, kMaxOwnSpeed); };
    return MotionFrameAt(request.motion, request.zoom, address, limited(request.ownSpeeds->pan),
                         limited(request.ownSpeeds->tilt));
}

// A zoom without a pan or tilt is the zoom motion itself, so it sends and repeats as one.
MotionRequest Normalized(MotionRequest request) {
    // {None, zoom ZoomTele} becomes {ZoomTele, zoom None}, so both ways of asking for a zoom
    // compare equal in StartMotion(). With both None the swap changes nothing.
    if (request.motion == Motion::None) std::swap(request.motion, request.zoom);
    return request;
}

}  // namespace

void Dispatcher::StartMotion(const MotionRequest& asked) {
    const MotionRequest request = Normalized(asked);
    const auto code = static_cast<uint8_t>(request.motion);
    // A held button repeats its command on every redraw; only the first one goes out.
    if (session_.motionState == code && runningSpeeds_ == request.ownSpeeds &&
        runningZoom_ == request.zoom)
        return;
    if (CameraInput* drive = IpDriveOf(session_.deviceAddress)) {
        drive->StartMotion(request);
    } else {
        SendFrame(InProtocol(ProtocolOf(settings_), FrameOf(request, session_.deviceAddress)));
    }
    // Recorded for a drive's motion as well, so repeats are held back on both paths.
    session_.motionState = code;
    runningSpeeds_ = request.ownSpeeds;
    runningZoom_ = request.zoom;
}

void Dispatcher::StartMotion(Motion motion, int speed) {
    StartMotion(MotionRequest{motion, speed, std::nullopt});
}

void Dispatcher::Stop() { StopDevice(session_.deviceAddress); }

void Dispatcher::StopDevice(uint8_t address) {
    if (CameraInput* drive = IpDriveOf(address)) {
        drive->Stop();
    } else {
        // Sent without a look at motionState, so a stop goes out even when no motion is recorded.
        SendFrame(InProtocol(ProtocolOf(settings_), StopFrame(address)));
    }
    session_.motionState = static_cast<uint8_t>(Motion::None);
    runningSpeeds_.reset();
    runningZoom_ = Motion::None;
}

void Dispatcher::RunAction(Action action, int argument) {
    if (CameraInput* drive = IpDriveOf(session_.deviceAddress)) {
        drive->RunAction(action, argument);
        return;
    }
    RunActionIn(ProtocolOf(settings_), action, argument);
}

// Goes past any IP camera drive and always makes Pelco frames for the selected device; RunAction()
// looks for a drive before coming here.
void Dispatcher::RunActionIn(FrameProtocol protocol, Action action, int argument) {
    const ActionFrames frames = BuildAction(action, session_.deviceAddress, argument);
    SendFrame(InProtocol(protocol, frames.first));
    if (frames.count < 2) return;
    // The pause blocks the UI thread, so no timer of the panel (the monitor's repeated
    // position query among them) can send between the two frames of a pair.
    if (frames.pause.count() != 0) sleeper_.Sleep(frames.pause);
    SendFrame(InProtocol(protocol, frames.second));
}

CameraInput* Dispatcher::IpDriveOf(uint8_t address) const {
    return ipCameras_ == nullptr ? nullptr : ipCameras_->DriveOf(address);
}

void Dispatcher::StartLinks() {
    // A serial failure has shown its message; the network is then left alone too.
    if (settings_.FlagCom != 0 && !serial_.Restart()) return;
    // With both flags set both links are started, although frames then take the network.
    if (settings_.FlagLan != 0) net_.Setup();
}

void Dispatcher::Reconfigure(const std::function<void()>& runDialog) {
    // The order matters: the port is closed before the dialog runs, and the endpoint is read again
    // afterwards because the dialog may have changed the map. StartLinks() comes last, so it works
    // with the new settings.
    serial_.Release();
    runDialog();
    SelectEndpointOfDevice();
    StartLinks();
}

void Dispatcher::SelectEndpointOfDevice() {
    // Only records the endpoint. SendUntapped() then sees no change for this device and will not
    // call Setup(), so setting up the network link is left to the caller.
    session_.currentEndpoint = map_[session_.deviceAddress];
}

void Dispatcher::FollowDeviceAddress() {
    SelectEndpointOfDevice();
    net_.Setup();
}
