#pragma once
// SDL's joystick subsystem alone: no video, no audio, no game controller layer, no signal
// handlers, no thread of its own; events reach it while another program has the focus. SDL
// reads a device only when asked (SdlStickDevice::Read), so with none open it costs nothing.
class SdlJoysticks {
public:
    SdlJoysticks();
    ~SdlJoysticks();
    SdlJoysticks(const SdlJoysticks&) = delete;
    SdlJoysticks& operator=(const SdlJoysticks&) = delete;

    // False when SDL could not start; Error() says why.
    bool Started() const { return started_; }
    const char* Error() const;

private:
    bool started_ = false;
};
