/*
 * Turns typed camera input into Pelco D commands and sends them one of two ways. The base drive
 * builds the command and hands it to the virtual Send with a dialect. The configured drive
 * converts it with InProtocol, while the table drive encodes it for its wire address and pushes it
 * to the tap. The table drive also passes motions and stops through hold_, which calls back into
 * SendAs, from timers too, so frames can go out without a new call from the operator's side.
 */
#include "protocol/PelcoDrive.h"

#include <algorithm>
#include <cmath>

#include "model/AppSettings.h"
#include "platform/Sleeper.h"
#include "protocol/ConfiguredLine.h"
#include "protocol/FrameLine.h"
#include "protocol/LineTap.h"
#include "protocol/PelcoCodec.h"
#include "protocol/PelcoP.h"

// Rounds instead of truncating, as k / kMaxOwnSpeed * kMaxOwnSpeed can land a hair below k. With a
// top step of 0x3F (63), 0.5 gives 31.5 and becomes 32; fractions outside 0..1 end at 0 or 63.
uint8_t PelcoOwnSpeed(SpeedFraction fraction) {
    const double steps = std::clamp(fraction, 0.0, 1.0) * kMaxOwnSpeed;
    return static_cast<uint8_t>(std::lround(steps));
}

PelcoFrame PelcoMotionCommand(const MotionRequest& request, uint8_t address) {
    if (!request.ownSpeeds) return MotionFrame(request.motion, address, request.speed);
    return MotionFrameAt(request.motion, request.zoom, address,
                         PelcoOwnSpeed(request.PanFraction()),
                         PelcoOwnSpeed(request.TiltFraction()));
}

// The one flag that depends on the dialect must agree with QueryPosition, which refuses everything
// but Pelco D.
CameraCapabilities PelcoCapabilities(FrameProtocol dialect) {
    return {true, true, true, true, true, true, dialect == FrameProtocol::PelcoD, true};
}

void PelcoDrive::StartMotion(uint8_t camera, const MotionRequest& request) {
    Send(Dialect(), camera, PelcoMotionCommand(request, camera));
}

void PelcoDrive::Stop(uint8_t camera) { Send(Dialect(), camera, StopFrame(camera)); }

void PelcoDrive::RunAction(uint8_t camera, Action action, int argument) {
    RunActionAs(Dialect(), camera, action, argument);
}

void PelcoDrive::RunActionAs(FrameProtocol dialect, uint8_t camera, Action action, int argument) {
    const ActionFrames frames = BuildAction(action, camera, argument);
    if (frames.count == 0) return;
    Send(dialect, camera, frames.first);
    if (frames.count < 2) return;
    // The pause blocks the UI thread, so no timer of the panel (the monitor's repeated
    // position query among them) can send between the two frames of a pair.
    if (frames.pause.count() != 0) sleeper_.Sleep(frames.pause);
    Send(dialect, camera, frames.second);
}

bool PelcoDrive::QueryPosition(uint8_t camera) {
    if (Dialect() != FrameProtocol::PelcoD) return false;
    for (const PelcoFrame& query : PositionQueries(camera))
        Send(FrameProtocol::PelcoD, camera, query);
    return true;
}

ConfiguredPelcoDrive::ConfiguredPelcoDrive(ConfiguredLine& line, Sleeper& sleeper)
    : PelcoDrive(sleeper), line_(line) {}

FrameProtocol ConfiguredPelcoDrive::Dialect() const { return ProtocolOf(line_.Settings()); }

void ConfiguredPelcoDrive::Send(FrameProtocol dialect, uint8_t camera, const PelcoFrame& command) {
    line_.SendFrameFor(camera, InProtocol(dialect, command));
}

namespace {

// The look at the position needs the query, which Pelco P has not.
HoldSettings HoldIn(HoldSettings hold, FrameProtocol dialect) {
    hold.checkStop = hold.checkStop && dialect == FrameProtocol::PelcoD;
    return hold;
}

LineVerdict VerdictOf(HoldSend why) {
    switch (why) {
        case HoldSend::Command: return LineVerdict::Frame;
        case HoldSend::Renewal: return LineVerdict::Renewal;
        case HoldSend::StopAgain: return LineVerdict::StopAgain;
    }
    return LineVerdict::Frame;
}

}  // namespace

// hold_ is the last member, so it is built after and destroyed before the members its callback
// uses.
TablePelcoDrive::TablePelcoDrive(const PelcoCodec& codec, uint8_t wireAddress,
                                 const HoldSettings& hold, const TimerFactory& timers,
                                 FrameLine& line, LineTap& tap, Sleeper& sleeper,
                                 std::function<void()> faultChanged)
    : PelcoDrive(sleeper),
      codec_(codec),
      wireAddress_(wireAddress),
      line_(line),
      tap_(tap),
      faultChanged_(std::move(faultChanged)),
      hold_(HoldIn(hold, codec.Protocol()), timers,
            [this](const PelcoFrame& command, HoldSend why) {
                SendAs(command, VerdictOf(why));
                // The camera's state says that it moved on after the stop.
                if (why == HoldSend::StopAgain && faultChanged_) faultChanged_();
            }) {}

void TablePelcoDrive::StartMotion(uint8_t camera, const MotionRequest& request) {
    hold_.Started(PelcoMotionCommand(request, camera));
}

void TablePelcoDrive::Stop(uint8_t camera) { hold_.Stopped(camera); }

void TablePelcoDrive::RunAction(uint8_t camera, Action action, int argument) {
    // Ends the renewal and the look before the action's frames, so no held motion goes out again
    // after them.
    hold_.Replaced();
    PelcoDrive::RunAction(camera, action, argument);
}

FrameProtocol TablePelcoDrive::Dialect() const { return codec_.Protocol(); }

// The dialect and camera are ignored: the codec fixes the one, and wireAddress_ stands in for the
// other.
void TablePelcoDrive::Send(FrameProtocol /*dialect*/, uint8_t /*camera*/,
                           const PelcoFrame& command) {
    SendAs(command, LineVerdict::Frame);
}

void TablePelcoDrive::SendAs(const PelcoFrame& command, LineVerdict verdict) {
    const WireFrame frame = codec_.Encode(command, wireAddress_);
    // The fault text is copied before the send, so the comparison catches a new fault as well as a
    // recovery; a fault that stays the same makes no call.
    const std::string faultBefore = line_.Fault();
    line_.Send(frame);
    if (line_.Fault() != faultBefore && faultChanged_) faultChanged_();
    // Pushed whatever the outcome of the send, so a frame sent on a faulty line still gets its
    // row.
    tap_.Push(LineDirection::Sent, codec_.Protocol(), line_.Link(), frame.Bytes(), verdict);
}
