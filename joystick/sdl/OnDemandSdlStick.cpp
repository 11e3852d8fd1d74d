/*
 * Puts off starting SDL until an open finds a candidate device or Prepare asks for it.
 */
#include "joystick/sdl/OnDemandSdlStick.h"

#include <string>
#include <utility>

#include "platform/Log.h"

OnDemandSdlStick::OnDemandSdlStick(Log& log, std::function<bool()> present)
    : log_(log), present_(std::move(present)) {}

bool OnDemandSdlStick::Open(const std::string& name) {
    if (!sdl_ && !present_()) return false;
    return Start() && device_.Open(name);
}

StickBackend OnDemandSdlStick::Backend() const {
    return sdl_ ? sdl_->State() : StickBackend::NotLoaded;
}

bool OnDemandSdlStick::Start() {
    // A failed start also stays in sdl_, so later calls return false without retrying or logging
    // again.
    if (!sdl_) {
        sdl_.emplace();
        if (!sdl_->Started()) log_.Warn(LogArea::Joystick, std::string("SDL: ") + sdl_->Error());
    }
    return sdl_->Started();
}
