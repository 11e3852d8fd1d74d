#pragma once
// The Pelco drives: the typed input built as the Pelco D command of today, then sent in the
// drive's dialect. The configured way sends in "Protocol" on the configured line; a camera of
// the table in its entry's dialect, at its wire address, on its own line.
#include <functional>

#include "model/HoldSettings.h"
#include "platform/TimerFactory.h"
#include "protocol/CameraDrive.h"
#include "protocol/Commands.h"
#include "protocol/LineEvent.h"
#include "protocol/PelcoHold.h"
#include "protocol/WireFrame.h"

class Sleeper;
class ConfiguredLine;
class FrameLine;
class LineTap;
class PelcoCodec;

// Pelco's speed byte 0..0x3F of an own speed given as a fraction of full speed: each step k
// of kMaxOwnSpeed comes back as exactly k.
uint8_t PelcoOwnSpeed(SpeedFraction fraction);

// The Pelco D command of a motion for that device number: the slider's 1..100 as today's speed
// byte (SpeedByte), or the input's own speeds through PelcoOwnSpeed, the zoom ORed in.
PelcoFrame PelcoMotionCommand(const MotionRequest& request, uint8_t address);

// What a Pelco camera can do: everything; the position read-back in Pelco D only.
CameraCapabilities PelcoCapabilities(FrameProtocol dialect);

class PelcoDrive : public CameraDrive {
public:
    explicit PelcoDrive(Sleeper& sleeper) : sleeper_(sleeper) {}

    void StartMotion(uint8_t camera, const MotionRequest& request) override;
    void Stop(uint8_t camera) override;
    void RunAction(uint8_t camera, Action action, int argument) override;
    // The pan, tilt and zoom queries; none in Pelco P, which has no such query.
    bool QueryPosition(uint8_t camera) override;

protected:
    // The action's frames in the given dialect, with the pause between a pair.
    void RunActionAs(FrameProtocol dialect, uint8_t camera, Action action, int argument);
    virtual FrameProtocol Dialect() const = 0;
    // command is built for the device number camera; the drive puts it into the dialect and
    // sends it.
    virtual void Send(FrameProtocol dialect, uint8_t camera, const PelcoFrame& command) = 0;

private:
    Sleeper& sleeper_;
};

// A number the table does not list: "Protocol" on the configured line, exactly as before.
class ConfiguredPelcoDrive final : public PelcoDrive {
public:
    ConfiguredPelcoDrive(ConfiguredLine& line, Sleeper& sleeper);
    // The same in the given protocol, whatever the settings hold (the configuration dialog
    // sends in the protocol its list shows).
    void RunActionIn(FrameProtocol dialect, uint8_t camera, Action action, int argument) {
        RunActionAs(dialect, camera, action, argument);
    }

private:
    FrameProtocol Dialect() const override;
    void Send(FrameProtocol dialect, uint8_t camera, const PelcoFrame& command) override;

    ConfiguredLine& line_;
};

// A Pelco camera of the table: its dialect and wire address, its own line; each frame a row of
// the line monitor on that line. A held motion is renewed, and a stop sent and checked, as the
// entry's hold settings say (PelcoHold); the look at the position is Pelco D's alone.
class TablePelcoDrive final : public PelcoDrive {
public:
    // faultChanged: told when a send finds the line's fault changed (failed, or working again).
    TablePelcoDrive(const PelcoCodec& codec, uint8_t wireAddress, const HoldSettings& hold,
                    const TimerFactory& timers, FrameLine& line, LineTap& tap, Sleeper& sleeper,
                    std::function<void()> faultChanged);
    FrameLine& Line() const { return line_; }
    uint8_t WireAddress() const { return wireAddress_; }

    void StartMotion(uint8_t camera, const MotionRequest& request) override;
    void Stop(uint8_t camera) override;
    void RunAction(uint8_t camera, Action action, int argument) override;
    // A frame read on the camera's line from its wire address (a position answer).
    void Heard(const PelcoFrame& frame) { hold_.Answered(frame); }
    bool MovedAfterStop() const { return hold_.MovedAfterStop(); }

private:
    FrameProtocol Dialect() const override;
    void Send(FrameProtocol dialect, uint8_t camera, const PelcoFrame& command) override;
    void SendAs(const PelcoFrame& command, LineVerdict verdict);

    const PelcoCodec& codec_;
    uint8_t wireAddress_;
    FrameLine& line_;
    LineTap& tap_;
    std::function<void()> faultChanged_;
    PelcoHold hold_;
};
