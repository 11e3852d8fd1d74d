#pragma once
// SDL's joystick subsystem alone: no video, no audio, no game controller layer, no signal
// handlers, no thread of its own; events reach it while another program has the focus. SDL
// reads a device only when asked (SdlStickDevice::Read), so with none open it costs nothing.
// SDL itself is loaded here (LoadSdl), at run time.
#include <string>

#include "joystick/StickBackend.h"

class SdlJoysticks {
public:
    SdlJoysticks();
    ~SdlJoysticks();
    SdlJoysticks(const SdlJoysticks&) = delete;
    SdlJoysticks& operator=(const SdlJoysticks&) = delete;

    // False when SDL could not be loaded or could not start; Error() says why.
    bool Started() const { return state_ == StickBackend::Ready; }
    StickBackend State() const { return state_; }
    const char* Error() const { return error_.c_str(); }

private:
    StickBackend state_ = StickBackend::NotLoadable;
    std::string error_;
};
