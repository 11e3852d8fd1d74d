#pragma once
// The typed operator input of one VISCA camera over its Session: the pad's and the stick's
// motions at the entry's speeds (the slider's 1..100 and a stick's own 0..0x3F onto 1..top),
// inverted where the entry says, presets numbered as the camera counts them, AUX 1 as the
// auto-focus switch, the menu. What VISCA has no word for sends nothing.
#include <cstdint>

#include "protocol/CameraInput.h"
#include "protocol/visca/ViscaSession.h"
#include "protocol/visca/ViscaSpeeds.h"

namespace visca {

// What a camera's entry says beyond its link.
struct DriveSettings {
    uint8_t topPan = kDefaultTopPan;
    uint8_t topTilt = kDefaultTopTilt;
    bool invertPan = false;
    bool invertTilt = false;
    PresetNumbering presets;
};

// Told when a preset is refused (beyond the camera's count): the monitor and the lamp say why.
class PresetRefusals {
public:
    virtual ~PresetRefusals() = default;
    virtual void Refused(int preset, PresetRefusal reason) = 0;
};

class CameraDrive final : public CameraInput {
public:
    CameraDrive(Session& session, const DriveSettings& settings, PresetRefusals& refusals)
        : session_(session), settings_(settings), refusals_(refusals) {}

    void StartMotion(const MotionRequest& request) override;
    // Stops everything the input started, at once.
    void Stop() override;
    void StopDevice(uint8_t address) override;
    // Presets, AUX 1 (on: auto-focus on; off: off), the menu; nothing else.
    void RunAction(Action action, int argument) override;

    // The camera's own home, on a joystick binding of its own.
    void Home() { session_.Home(); }

private:
    void Preset(MemoryAction action, int preset);

    Session& session_;
    const DriveSettings settings_;
    PresetRefusals& refusals_;
};

}  // namespace visca
