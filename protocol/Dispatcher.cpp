/*
 * Passes motions, stops and actions to the drive of a camera's current route and remembers what
 * runs on each camera. The route is asked for on every call, so a rerouted camera is reached
 * without any notice here. The per-camera record and the session's single motion state together
 * decide whether a repeated motion is dropped.
 */
#include "protocol/Dispatcher.h"

#include <utility>

#include "protocol/CameraRoutes.h"
#include "protocol/PelcoDrive.h"

Dispatcher::Dispatcher(ControlSession& session, ConfiguredLine& line,
                       ConfiguredPelcoDrive& configured, CameraRoutes& routes)
    : session_(session), line_(line), configured_(configured), routes_(routes) {}

void Dispatcher::QueryPosition() {
    const uint8_t camera = session_.deviceAddress;
    routes_.RouteOf(camera).drive->QueryPosition(camera);
}

namespace {

// A zoom without a pan or tilt is the zoom motion itself, so it sends and repeats as one.
MotionRequest Normalized(MotionRequest request) {
    // No motion with ZoomTele becomes the motion ZoomTele with no zoom; if both are None, nothing
    // changes.
    if (request.motion == Motion::None) std::swap(request.motion, request.zoom);
    return request;
}

}  // namespace

void Dispatcher::StartMotion(const MotionRequest& request) {
    StartMotionOf(session_.deviceAddress, request);
}

void Dispatcher::StartMotionOf(uint8_t camera, const MotionRequest& asked) {
    const MotionRequest request = Normalized(asked);
    // Own speeds and zoom are part of the comparison, so changing either sends again. The slider's
    // speed is not, so moving the slider during the same motion sends nothing.
    const Running motion{static_cast<uint8_t>(request.motion), request.ownSpeeds, request.zoom};
    // A held button repeats its command on every redraw; only the first one goes out.
    if (running_[camera] == motion && session_.motionState == motion.code) return;
    routes_.RouteOf(camera).drive->StartMotion(camera, request);
    running_[camera] = motion;
    // One value for all cameras: after a motion on camera 2, the same motion asked again of camera
    // 1 goes out once more unless the codes are equal.
    session_.motionState = motion.code;
}

void Dispatcher::StartMotion(Motion motion, int speed) {
    StartMotion(MotionRequest{motion, speed, std::nullopt});
}

void Dispatcher::Stop() { StopDevice(session_.deviceAddress); }

void Dispatcher::StopDevice(uint8_t address) {
    // Sent even when no motion is recorded, so a stop always reaches the drive.
    routes_.RouteOf(address).drive->Stop(address);
    running_[address] = Running{};
    session_.motionState = static_cast<uint8_t>(Motion::None);
}

void Dispatcher::RunAction(Action action, int argument) {
    RunActionOf(session_.deviceAddress, action, argument);
}

void Dispatcher::RunActionOf(uint8_t camera, Action action, int argument) {
    routes_.RouteOf(camera).drive->RunAction(camera, action, argument);
}

void Dispatcher::RunActionIn(FrameProtocol protocol, Action action, int argument) {
    // Goes past the routes, so the configured line is used even when the selected number belongs
    // to an IP camera or a table entry.
    configured_.RunActionIn(protocol, session_.deviceAddress, action, argument);
}

// A uint8_t cannot run past the 256 records, so no range check is needed.
bool Dispatcher::Moving(uint8_t camera) const { return running_[camera].code != 0; }

void Dispatcher::StopMoving(const std::vector<uint8_t>& cameras) {
    for (const uint8_t camera : cameras) {
        // Cameras at rest are skipped, since StopDevice would send them a stop and clear the
        // session's motion state as well.
        if (Moving(camera)) StopDevice(camera);
    }
}
