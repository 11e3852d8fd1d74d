#pragma once
// One Pelco camera's held motion as its settings keep it: the frame renewed every N seconds
// while held (the same frame: no new command for the motion-state rule), the stop by the
// camera's method, and, where asked, one look whether the camera stopped: the position queries
// at once and half a second later, and a camera whose answers differ gets the stop again, then
// the other method. A new motion or an action drops the look; nothing is asked at rest.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "model/HoldSettings.h"
#include "platform/TimerFactory.h"
#include "protocol/PelcoFrame.h"

// Why a frame goes out, for the line monitor.
enum class HoldSend : uint8_t {
    Command,    // the operator's motion, stop or query
    Renewal,    // the held motion's frame again
    StopAgain,  // a stop after one that did not stick
};

// The stop frames of a method for a camera whose last motion was `held` (none: unknown).
// A zero-speed move keeps the held pan and tilt directions at speed 0 (other bits cleared);
// without a pan or tilt to keep it is the stop frame.
std::array<std::optional<PelcoFrame>, 2> StopFramesOf(StopMethod method,
                                                      const std::optional<PelcoFrame>& held,
                                                      uint8_t address);

class PelcoHold {
public:
    using Send = std::function<void(const PelcoFrame& command, HoldSend why)>;

    PelcoHold(const HoldSettings& settings, const TimerFactory& timers, Send send);

    void Started(const PelcoFrame& motion);
    void Stopped(uint8_t address);
    // Something else went to the camera (a preset, a menu): no renewal, no look.
    void Replaced();
    // A position answer read on the camera's line.
    void Answered(const PelcoFrame& frame);
    // The look after the last stop found the camera moving; cleared by the next motion.
    bool MovedAfterStop() const { return movedAfterStop_; }

    static constexpr std::chrono::milliseconds kLookApart{500};

private:
    struct Position {
        std::optional<uint16_t> pan, tilt, zoom;
    };
    void ArmRenewal();
    void SendStops(StopMethod method, uint8_t address, HoldSend why);
    void Ask(uint8_t address);
    void Compare(uint8_t address);

    HoldSettings settings_;
    Send send_;
    std::unique_ptr<OneShotTimer> renewal_;
    std::unique_ptr<OneShotTimer> look_;
    std::optional<PelcoFrame> held_;
    std::optional<PelcoFrame> last_;  // the last motion, for the zero-speed move
    Position first_;
    Position answers_;
    bool looking_ = false;
    bool movedAfterStop_ = false;
};
