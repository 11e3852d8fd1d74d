/*
 * Repeats a held motion's frame, turns a stop into the frames of the chosen method and can check
 * that the camera came to rest. Started and Stopped both begin with Replaced, so a renewal and a
 * look never run together. A look goes from Stopped through Ask, half a second, Ask again and
 * another half second to Compare, while Answered collects the replies. With an empty timer
 * factory, motions and stops still go out, but nothing is renewed or looked at.
 */
#include "protocol/PelcoHold.h"

#include "protocol/Commands.h"

namespace {

// The pan and tilt direction bits of the standard command.
constexpr uint8_t kPanTiltBits = 0x02 | 0x04 | 0x08 | 0x10;

// The position answers' command2: pan, tilt, zoom.
constexpr uint8_t kPanAnswer = 0x59;
constexpr uint8_t kTiltAnswer = 0x5B;
constexpr uint8_t kZoomAnswer = 0x5D;

// Both axes answered twice and any one of them moved between.
bool Moved(const std::optional<uint16_t>& before, const std::optional<uint16_t>& after) {
    return before && after && *before != *after;
}

}  // namespace

std::array<std::optional<PelcoFrame>, 2> StopFramesOf(StopMethod method,
                                                      const std::optional<PelcoFrame>& held,
                                                      uint8_t address) {
    const PelcoFrame stop = StopFrame(address);
    PelcoFrame zero = stop;
    // A held command2 of 0x2C keeps 0x0C; one of 0x20 has no pan or tilt bit, so zero stays equal
    // to stop and Both sends a single frame.
    if (held && (held->command2 & kPanTiltBits) != 0)
        zero = MakeFrame(address, 0, static_cast<uint8_t>(held->command2 & kPanTiltBits), 0, 0);
    switch (method) {
        case StopMethod::ProtocolStop: return {stop, std::nullopt};
        case StopMethod::ZeroSpeedMove: return {zero, std::nullopt};
        // The stop last, so a camera that takes speed 0 as a slow move still ends at rest.
        case StopMethod::Both: return {zero == stop ? std::nullopt : std::optional(zero), stop};
    }
    return {stop, std::nullopt};
}

PelcoHold::PelcoHold(const HoldSettings& settings, const TimerFactory& timers, Send send)
    : settings_(settings),
      send_(std::move(send)),
      renewal_(timers ? timers() : nullptr),
      look_(timers ? timers() : nullptr) {}

void PelcoHold::Started(const PelcoFrame& motion) {
    Replaced();
    movedAfterStop_ = false;
    send_(motion, HoldSend::Command);
    // Kept even when renewal is off, and left alone by Replaced, because a later zero-speed stop
    // needs its directions.
    last_ = motion;
    if (settings_.renewSeconds <= 0 || !renewal_) return;
    held_ = motion;
    ArmRenewal();
}

// The timer fires once, so each renewal arms the next: with renewSeconds 5 the frame goes out at
// about 0, 5 and 10 seconds, until Replaced.
void PelcoHold::ArmRenewal() {
    renewal_->Start(std::chrono::seconds(settings_.renewSeconds), [this] {
        if (!held_) return;
        send_(*held_, HoldSend::Renewal);
        ArmRenewal();
    });
}

void PelcoHold::Stopped(uint8_t address) {
    Replaced();
    SendStops(settings_.stopMethod, address, HoldSend::Command);
    if (!settings_.checkStop || !look_) return;
    // Set before Ask, since Answered drops replies while this is false.
    looking_ = true;
    first_ = {};
    Ask(address);
    look_->Start(kLookApart, [this, address] {
        first_ = answers_;
        Ask(address);
        look_->Start(kLookApart, [this, address] { Compare(address); });
    });
}

void PelcoHold::Replaced() {
    held_.reset();
    looking_ = false;
    if (renewal_) renewal_->Stop();
    if (look_) look_->Stop();
}

void PelcoHold::Answered(const PelcoFrame& frame) {
    if (!looking_) return;
    // High byte first: data1 0x12 and data2 0x34 give 0x1234.
    const auto value = static_cast<uint16_t>(frame.data1 << 8 | frame.data2);
    switch (frame.command2) {
        case kPanAnswer: answers_.pan = value; break;
        case kTiltAnswer: answers_.tilt = value; break;
        case kZoomAnswer: answers_.zoom = value; break;
        default: break;
    }
}

void PelcoHold::SendStops(StopMethod method, uint8_t address, HoldSend why) {
    for (const auto& frame : StopFramesOf(method, last_, address))
        if (frame) send_(*frame, why);
}

void PelcoHold::Ask(uint8_t address) {
    // Cleared so that an axis silent in this round stays empty; its earlier value would pass for a
    // camera at rest.
    answers_ = {};
    for (const PelcoFrame& query : PositionQueries(address)) send_(query, HoldSend::Command);
}

void PelcoHold::Compare(uint8_t address) {
    looking_ = false;
    // An axis the line did not answer twice tells nothing: no second stop on a guess.
    const bool moved = Moved(first_.pan, answers_.pan) || Moved(first_.tilt, answers_.tilt) ||
                       Moved(first_.zoom, answers_.zoom);
    if (!moved) return;
    // Set before the second stops go out, so a listener called during those sends already sees it.
    movedAfterStop_ = true;
    switch (settings_.stopMethod) {
        // If last_ holds no pan or tilt, both calls send the same stop frame.
        case StopMethod::ProtocolStop:
            SendStops(StopMethod::ProtocolStop, address, HoldSend::StopAgain);
            SendStops(StopMethod::ZeroSpeedMove, address, HoldSend::StopAgain);
            return;
        case StopMethod::ZeroSpeedMove:
            SendStops(StopMethod::ZeroSpeedMove, address, HoldSend::StopAgain);
            SendStops(StopMethod::ProtocolStop, address, HoldSend::StopAgain);
            return;
        // Both methods went already: both once more.
        case StopMethod::Both: SendStops(StopMethod::Both, address, HoldSend::StopAgain); return;
    }
}
