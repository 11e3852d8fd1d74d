/*
 * Turns typed operator input into session calls. A motion request is split into a focus, a
 * pan/tilt and a zoom part, with speeds scaled to the entry's top speeds and directions flipped
 * where the entry asks for it. Presets are first mapped to a camera memory number, and one that
 * cannot be mapped goes to refusals_ instead of the session. No motion state is kept here; the
 * session knows what is running and what to stop.
 */
#include "protocol/visca/ViscaCameraDrive.h"

#include <algorithm>

namespace visca {

namespace {

struct Directions {
    PanDirection pan = PanDirection::Stop;
    TiltDirection tilt = TiltDirection::Stop;
};

// Motions without a pan or tilt part, such as zoom and focus, give Stop on both axes, which
// StartMotion() takes as no drive to send.
Directions DirectionsOf(Motion motion) {
    using P = PanDirection;
    using T = TiltDirection;
    switch (motion) {
        case Motion::PanLeft: return {P::Left, T::Stop};
        case Motion::PanRight: return {P::Right, T::Stop};
        case Motion::TiltUp: return {P::Stop, T::Up};
        case Motion::TiltDown: return {P::Stop, T::Down};
        case Motion::LeftUp: return {P::Left, T::Up};
        case Motion::RightUp: return {P::Right, T::Up};
        case Motion::LeftDown: return {P::Left, T::Down};
        case Motion::RightDown: return {P::Right, T::Down};
        default: return {};
    }
}

// Stop has no opposite and passes through unchanged, so an inverted axis that stands still keeps
// standing still.
PanDirection Inverted(PanDirection pan, bool invert) {
    if (!invert || pan == PanDirection::Stop) return pan;
    return pan == PanDirection::Left ? PanDirection::Right : PanDirection::Left;
}

TiltDirection Inverted(TiltDirection tilt, bool invert) {
    if (!invert || tilt == TiltDirection::Stop) return tilt;
    return tilt == TiltDirection::Up ? TiltDirection::Down : TiltDirection::Up;
}

// An input's own 0..0x3F as a fraction of full speed.
double OwnFraction(uint8_t speed) { return static_cast<double>(speed) / kMaxOwnSpeed; }

}  // namespace

void CameraDrive::StartMotion(const MotionRequest& request) {
    // A zoom can be the motion itself or ride along with a pan/tilt motion in request.zoom; both
    // end in the same send below.
    const Motion zoom = request.motion == Motion::ZoomTele || request.motion == Motion::ZoomWide
                            ? request.motion
                            : request.zoom;
    // A request with speed 0 zooms or focuses as if the slider stood at 100.
    const uint8_t zoomSpeed = SliderZoomSpeed(request.speed > 0 ? request.speed : 100);
    if (request.motion == Motion::FocusFar || request.motion == Motion::FocusNear) {
        session_.Focus(
            request.motion == Motion::FocusFar ? FocusDirection::Far : FocusDirection::Near,
            zoomSpeed);
        // Focus takes the whole request: a zoom that came along with it is not sent.
        return;
    }
    const Directions d = DirectionsOf(request.motion);
    if (d.pan != PanDirection::Stop || d.tilt != TiltDirection::Stop) {
        uint8_t pan = SliderSpeed(request.speed, settings_.topPan);
        uint8_t tilt = SliderSpeed(request.speed, settings_.topTilt);
        // Speeds of the input's own replace the slider's for pan and tilt, each axis by its own
        // fraction. Zoom still follows request.speed.
        if (request.ownSpeeds) {
            pan = FractionSpeed(OwnFraction(request.ownSpeeds->pan), settings_.topPan);
            tilt = FractionSpeed(OwnFraction(request.ownSpeeds->tilt), settings_.topTilt);
        }
        // A camera takes no speed 0 even on an axis that stands still.
        session_.Drive(Inverted(d.pan, settings_.invertPan), Inverted(d.tilt, settings_.invertTilt),
                       std::max<uint8_t>(pan, 1), std::max<uint8_t>(tilt, 1));
    }
    if (zoom == Motion::ZoomTele || zoom == Motion::ZoomWide) {
        session_.Zoom(zoom == Motion::ZoomTele ? ZoomDirection::Tele : ZoomDirection::Wide,
                      zoomSpeed);
    }
}

void CameraDrive::Stop() { session_.StopAll(); }

// The session serves a single camera, so the address makes no difference.
void CameraDrive::StopDevice(uint8_t /*address*/) { session_.StopAll(); }

void CameraDrive::RunAction(Action action, int argument) {
    switch (action) {
        case Action::GoToPreset: Preset(MemoryAction::Recall, argument); break;
        case Action::SetPreset: Preset(MemoryAction::Set, argument); break;
        case Action::ClearPreset: Preset(MemoryAction::Reset, argument); break;
        case Action::AuxOn:
            // Only AUX 1 has a meaning here; other AUX numbers fall through without sending
            // anything.
            if (argument == 1) session_.SetAutoFocus(true);
            break;
        case Action::AuxOff:
            if (argument == 1) session_.SetAutoFocus(false);
            break;
        case Action::CameraMenu: session_.Menu(); break;
        case Action::Home: session_.Home(); break;
        default: break;  // auto scan, auto pan, limits, reset: VISCA has no word for them
    }
}

void CameraDrive::Preset(MemoryAction action, int preset) {
    const PresetMemory memory = MemoryOfPreset(preset, settings_.presets);
    // The refusal is reported with the operator's preset number, not a memory number, and nothing
    // is sent.
    if (memory.refused) {
        refusals_.Refused(preset, *memory.refused);
        return;
    }
    session_.Memory(action, memory.memory);
}

}  // namespace visca
