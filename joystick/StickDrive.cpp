/*
 * Polls the open joystick with a one-shot timer and turns each snapshot into camera commands. A
 * poll first runs the bindings newly pressed, then compares the motions wanted by held bindings
 * and by the axes with held_ and sent_, the ones last asked for. session_.motionState tells
 * whether the camera still runs the drive's motion, so that a release does not stop one started
 * elsewhere. TryOpen arms the first poll and Close undoes everything an open device has set up.
 */
#include "joystick/StickDrive.h"

#include <algorithm>
#include <utility>

#include "joystick/CameraPanel.h"
#include "joystick/JoystickStore.h"
#include "joystick/StickDevice.h"
#include "model/ControlSession.h"
#include "model/DeviceIpMap.h"
#include "model/SelectedCamera.h"
#include "platform/OneShotTimer.h"
#include "protocol/CameraInput.h"

namespace {

constexpr int kFirstDevice = 1;

uint8_t CodeOf(Motion motion) { return static_cast<uint8_t>(motion); }

// The motion code the dispatcher keeps for a stick command.
uint8_t CodeOf(const StickCommand& command) {
    // A direction wins over the zoom riding along with it; the zoom's code is used only when there
    // is no direction.
    return CodeOf(command.direction != Motion::None ? command.direction : command.zoom);
}

// Calls visit(pressed, binding) for every button the device has and each hat direction.
template <class Visit>
void ForEachInput(const StickSnapshot& state, const JoystickSettings& settings, Visit visit) {
    // A device with 12 buttons has inputs 0 to 11 visited, one with 40 stops at 31. Hat inputs
    // start at 32 whatever the device has, so Up is 32 and Left 35.
    const size_t buttons = std::min(state.buttons.size(), settings.buttons.size());
    for (size_t i = 0; i < buttons; ++i) visit(i, bool(state.buttons[i]), settings.buttons[i]);
    for (size_t d = 0; d < settings.hat.size(); ++d)
        visit(settings.buttons.size() + d, (state.hat & (1u << d)) != 0, settings.hat[d]);
}

// Reverses ForEachInput's numbering: input 33 tests hat bit 1. A button the earlier snapshot lacks
// counts as released.
bool PressedBefore(const StickSnapshot& before, size_t input) {
    if (input < kJoystickButtons) return input < before.buttons.size() && before.buttons[input];
    return (before.hat & (1u << (input - kJoystickButtons))) != 0;
}

// The motion the held bindings pressed now ask for: the directions together (two of them make
// a diagonal), else a zoom or a focus.
Motion HeldMotionOf(const StickSnapshot& state, const JoystickSettings& settings) {
    // Opposite directions do not cancel out: the one visited last wins, and the hat is visited
    // after the buttons.
    int pan = 0;
    int tilt = 0;
    Motion other = Motion::None;
    ForEachInput(state, settings, [&](size_t, bool pressed, const Binding& binding) {
        if (!pressed) return;
        switch (binding.action) {
            case BindingAction::MoveLeft: pan = -1; break;
            case BindingAction::MoveRight: pan = 1; break;
            case BindingAction::MoveUp: tilt = -1; break;
            case BindingAction::MoveDown: tilt = 1; break;
            case BindingAction::ZoomTele: other = Motion::ZoomTele; break;
            case BindingAction::ZoomWide: other = Motion::ZoomWide; break;
            case BindingAction::FocusFar: other = Motion::FocusFar; break;
            case BindingAction::FocusNear: other = Motion::FocusNear; break;
            default: break;
        }
    });
    const Motion direction = DirectionOf(pan, tilt);
    return direction != Motion::None ? direction : other;
}

}  // namespace

StickDrive::StickDrive(StickDevice& device, CameraInput& camera, ControlSession& session,
                       SelectedCamera& selection, CameraPanel& panel, OneShotTimer& poll,
                       Profile& profile, JoystickSettings settings)
    : device_(device),
      camera_(camera),
      session_(session),
      selection_(selection),
      panel_(panel),
      poll_(poll),
      profile_(profile),
      settings_(std::move(settings)) {
    selectionKey_ =
        selection_.Observe([this](uint8_t before, uint8_t) { FollowSelection(before); });
    TryOpen();
}

StickDrive::~StickDrive() {
    // The observer and the poll callback both capture this, so neither may remain once the object
    // is gone.
    selection_.Forget(selectionKey_);
    poll_.Stop();
}

void StickDrive::DevicesChanged() { TryOpen(); }

void StickDrive::Apply(const JoystickSettings& settings) {
    // Compared before settings_ is overwritten. New axes or bindings alone leave the device open
    // and count from the next poll.
    const bool otherDevice = settings.deviceName != settings_.deviceName;
    settings_ = settings;
    if (!settings_.enabled || otherDevice) Close();
    TryOpen();
}

void StickDrive::Save() { SaveJoystickSettings(profile_, settings_); }

void StickDrive::SetEnabled(bool enabled) {
    settings_.enabled = enabled;
    SaveJoystickEnabled(profile_, enabled);
    if (enabled) {
        TryOpen();
    } else {
        Close();
    }
}

void StickDrive::Prepare() {
    device_.Prepare();
    TryOpen();
}

StickBackend StickDrive::Backend() const { return device_.Backend(); }

void StickDrive::TryOpen() {
    // An open device is left alone, so any change may call this without restarting the poll.
    if (!settings_.enabled || open_) return;
    if (!device_.Open(settings_.deviceName)) return;
    open_ = true;
    // Buttons held while the device comes are not presses.
    state_ = device_.Read();
    poll_.Start(kStickPollPeriod, [this] { Poll(); });
}

// Also runs with nothing open. The motion is stopped first, while sent_ and held_ still tell
// whether there is one.
void StickDrive::Close() {
    StopOwnMotion();
    poll_.Stop();
    if (open_) device_.Close();
    open_ = false;
    state_ = {};
    waitForRest_ = false;
}

void StickDrive::Poll() {
    StickSnapshot now = device_.Read();
    if (!now.present) {
        // Unplugged: what it drove stops; another joystick present takes over.
        Close();
        TryOpen();
        // TryOpen has armed the timer if it found another device; the snapshot in hand belongs to
        // the lost one.
        return;
    }
    FollowPresses(now);
    const StickCommand command = CommandOfStick(now.axes, settings_, panel_.SliderSpeed());
    const Motion held = HeldMotionOf(now, settings_);
    if (waitForRest_) {
        // Motion resumes only after one poll finds both the axes and the held bindings at rest;
        // presses still act meanwhile.
        waitForRest_ = !(command.AtRest() && held == Motion::None);
    } else {
        FollowHeld(held);
        FollowStick(command);
    }
    // Replaced only now, because FollowPresses needs the previous snapshot to tell a press from a
    // hold.
    state_ = std::move(now);
    poll_.Start(kStickPollPeriod, [this] { Poll(); });
}

// Without waitForRest_, a stick still deflected would start moving the newly selected camera at
// the next poll. When the drive was moving nothing, no wait is needed.
void StickDrive::FollowSelection(uint8_t old) {
    if (sent_.AtRest() && held_ == Motion::None) return;
    // The selection stops a moving camera itself; the stick stops one it still finds moving.
    if (session_.motionState != CodeOf(Motion::None)) camera_.StopDevice(old);
    sent_ = {};
    held_ = Motion::None;
    waitForRest_ = true;
}

void StickDrive::FollowPresses(const StickSnapshot& now) {
    ForEachInput(now, settings_, [&](size_t input, bool pressed, const Binding& binding) {
        if (pressed && !PressedBefore(state_, input)) Press(binding);
    });
}

void StickDrive::Press(const Binding& binding) {
    const int device = session_.deviceAddress;
    switch (binding.action) {
        case BindingAction::GoToPreset:
            camera_.RunAction(Action::GoToPreset, binding.argument);
            break;
        case BindingAction::SetPreset:
            camera_.RunAction(Action::SetPreset, binding.argument);
            break;
        case BindingAction::AuxOn: camera_.RunAction(Action::AuxOn, binding.argument); break;
        case BindingAction::AuxOff: camera_.RunAction(Action::AuxOff, binding.argument); break;
        case BindingAction::CameraMenu: camera_.RunAction(Action::CameraMenu, 0); break;
        case BindingAction::Home: camera_.RunAction(Action::Home, 0); break;
        case BindingAction::SelectCamera:
            // The profile may hold any argument from 0 to 255; one that is no device number is
            // ignored.
            if (binding.argument >= kFirstDevice && binding.argument <= kMaxDeviceAddress)
                panel_.SelectDevice(binding.argument);
            break;
        case BindingAction::NextCamera:
            if (device < kMaxDeviceAddress) panel_.SelectDevice(device + 1);
            break;
        case BindingAction::PreviousCamera:
            if (device > kFirstDevice) panel_.SelectDevice(device - 1);
            break;
        default: break;  // the held ones follow their state, not their presses
    }
}

void StickDrive::FollowHeld(Motion wanted) {
    if (wanted == held_) return;
    if (wanted != Motion::None) {
        // Going from one held motion to another, say up to a diagonal, sends the new start with no
        // stop between.
        camera_.StartMotion({wanted, panel_.SliderSpeed(), std::nullopt});
    } else if (session_.motionState == CodeOf(held_)) {
        // Released: stops its own motion, not one a later input started.
        camera_.Stop();
    }
    held_ = wanted;
}

void StickDrive::FollowStick(const StickCommand& command) {
    // Speeds are compared too, so a stick pushed further sends a new command while one held steady
    // sends none.
    if (command != sent_) {
        if (!command.AtRest()) {
            camera_.StartMotion(command.Request());
        } else if (session_.motionState == CodeOf(sent_)) {
            camera_.Stop();
        }
        sent_ = command;
        return;
    }
    // Something else stopped the camera (a pad button let go) while the stick is deflected.
    if (!command.AtRest() && session_.motionState == CodeOf(Motion::None))
        camera_.StartMotion(command.Request());
}

// One stop covers both kinds of motion, and clearing the records keeps a second call from sending
// another.
void StickDrive::StopOwnMotion() {
    const bool running = !sent_.AtRest() || held_ != Motion::None;
    if (running) camera_.Stop();
    sent_ = {};
    held_ = Motion::None;
}
