// The VISCA session over a scripted transport with its waits fired by hand: RESET before the
// first command and after a sequence error, replies matched to their commands, "buffer full"
// holding back all but the newest motion, stops that never wait, the state from the replies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/visca/ViscaCameraDrive.h"
#include "protocol/visca/ViscaIpHeader.h"
#include "protocol/visca/ViscaSession.h"
#include "support/HexText.h"
#include "ui/support/ManualTimer.h"

namespace {

using namespace visca;

// Drives one VISCA session by hand: its sends are recorded as hex text, replies are fed in as
// bytes, and its two waits end when a test fires them. Commands leave at once through the
// transport, replies come back through Received, and the results show in the status, the events
// and the timers. With IP framing a reply is matched to its command by sequence number; on a bare
// line it is matched by order. The last test puts the camera drive on top of the same rig and
// checks the operator's input down to the bytes.
class ScriptedTransport final : public Transport {
public:
    // The bytes are recorded even when the send is to be reported as failed, so a test can still
    // see what was tried.
    bool Send(std::span<const uint8_t> bytes) override {
        sent.push_back(HexText(bytes.data(), bytes.size()));
        return sends;
    }
    // What was sent since the last look.
    std::vector<std::string> Take() { return std::exchange(sent, {}); }

    std::vector<std::string> sent;
    bool sends = true;
};

// Keeps what the session tells its owner in order, so tests can check both the values and how many
// times something was told.
class RecordedEvents final : public SessionEvents {
public:
    void StatusChanged(const Status& status) override { statuses.push_back(status); }
    void PanTiltRead(PanTiltPosition position) override { panTilt.push_back(position); }
    void ZoomRead(int position) override { zoom.push_back(position); }
    void PacketReceived(std::span<const uint8_t> wire) override {
        received.push_back(HexText(wire.data(), wire.size()));
    }

    std::vector<Status> statuses;
    std::vector<PanTiltPosition> panTilt;
    std::vector<int> zoom;
    std::vector<std::string> received;
};

// The session is built with references to the transport, timers and events, so it is declared
// last: it is made after them and destroyed before them.
struct SessionRig {
    explicit SessionRig(SessionSettings settings = {})
        : session(settings, transport, stopTimer, answerTimer, events) {}

    // A reply of the camera over IP to the message with that sequence number.
    void Reply(const std::string& message, uint32_t sequence) {
        const auto bytes = HexBytes(message);
        session.Received(WithHeader(PayloadType::Reply, bytes, sequence).View());
    }
    // A control payload such as 0F 01 has no address and no FF, and its own payload type keeps the
    // session from reading it as a camera's reply.
    void Control(const std::string& payload, uint32_t sequence) {
        const auto bytes = HexBytes(payload);
        session.Received(WithHeader(PayloadType::ControlReply, bytes, sequence).View());
    }
    // Bytes with no header, as they come on a serial line, in pieces that need not match message
    // borders.
    void Bare(const std::string& bytes) { session.Received(HexBytes(bytes)); }

    ScriptedTransport transport;
    ManualTimer stopTimer;
    ManualTimer answerTimer;
    RecordedEvents events;
    Session session;
};

// Control type 02 00, a length of 1, sequence 0 and the payload 01, which puts the camera's
// counter back.
const char* const kReset = "02 00 00 01 00 00 00 00 01";

// Settings for a line without IP headers, hence without sequence numbers or reset. A rig made with
// no settings uses the IP framing with counting.
SessionSettings Bare(int address = 1) {
    SessionSettings settings;
    settings.framing = Framing::Bare;
    settings.address = address;
    return settings;
}

// The reset is sent once, the first command after it has sequence 0 and the next has 1. No reply
// to the reset is awaited.
TEST(ViscaSession, ResetsTheCounterBeforeTheFirstCommandThenCounts) {
    SessionRig rig;
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 0x0C, 0x01);
    rig.session.Zoom(ZoomDirection::Tele, 3);
    EXPECT_EQ(
        rig.transport.Take(),
        (std::vector<std::string>{kReset, "01 00 00 09 00 00 00 00 81 01 06 01 0C 01 01 03 FF",
                                  "01 00 00 06 00 00 00 01 81 01 04 07 23 FF"}));
    // Nothing has been heard yet, so the state is neither connected nor failed.
    EXPECT_EQ(rig.session.CurrentStatus().state, CameraState::Unknown);
}

// The reset still goes out first; what changes is that the second command also has sequence 0.
TEST(ViscaSession, AlwaysZeroSendsEverySequenceAsZero) {
    SessionSettings settings;
    settings.sequence = SequenceMode::AlwaysZero;
    SessionRig rig(settings);
    rig.session.Home();
    rig.session.Menu();
    EXPECT_EQ(rig.transport.Take(),
              (std::vector<std::string>{kReset, "01 00 00 05 00 00 00 00 81 01 06 04 FF",
                                        "01 00 00 06 00 00 00 00 81 01 06 06 10 FF"}));
}

// The address 3 shows in the first byte, 83, and the message is the first thing sent.
TEST(ViscaSession, BareFramingSendsNoHeaderAndNoReset) {
    SessionRig rig(Bare(3));
    rig.session.Drive(PanDirection::Right, TiltDirection::Up, 0x18, 0x14);
    EXPECT_EQ(rig.transport.Take(), (std::vector<std::string>{"83 01 06 01 18 14 02 01 FF"}));
}

// A stop must not queue behind commands that have no reply yet, or the camera would run on after
// the release.
TEST(ViscaSession, AReleaseStopsEverythingStartedAtOnceWhateverIsOutstanding) {
    SessionRig rig(Bare());
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 5, 1);
    rig.session.Zoom(ZoomDirection::Wide, 2);
    rig.session.Focus(FocusDirection::Near, 2);
    rig.transport.Take();
    // Nothing has been acknowledged, let alone completed.
    rig.session.StopAll();
    // One stop for each thing that was started: pan/tilt, zoom, then focus.
    EXPECT_EQ(rig.transport.Take(),
              (std::vector<std::string>{"81 01 06 01 01 01 03 03 FF", "81 01 04 07 00 FF",
                                        "81 01 04 08 00 FF"}));
    // Moving ends with the release itself, while the stop timer goes on waiting for the camera to
    // acknowledge.
    EXPECT_FALSE(rig.session.Moving());
    EXPECT_TRUE(rig.stopTimer.Running());
    EXPECT_EQ(rig.stopTimer.lastWait, Session::kStopWait);
}

// A focus move needs manual mode, so the session remembers whether it has set it and sends 38 03
// when it has not. The second move goes without it, and switching auto focus on forgets it, so the
// third move sends it again.
TEST(ViscaSession, FocusSwitchesToManualOnceFirst) {
    SessionRig rig(Bare());
    rig.session.Focus(FocusDirection::Far, 4);
    rig.session.Focus(FocusDirection::Near, 4);
    rig.session.SetAutoFocus(true);
    rig.session.Focus(FocusDirection::Far, 1);
    EXPECT_EQ(
        rig.transport.Take(),
        (std::vector<std::string>{"81 01 04 38 03 FF", "81 01 04 08 24 FF", "81 01 04 08 34 FF",
                                  "81 01 04 38 02 FF", "81 01 04 38 03 FF", "81 01 04 08 21 FF"}));
}

TEST(ViscaSession, AStopUnacknowledgedGoesOutOnceMoreThenIsReported) {
    SessionRig rig(Bare());
    // Nothing was moving, yet the pan/tilt stop goes out; zoom and focus were not started and get
    // none.
    rig.session.StopAll();
    rig.transport.Take();
    rig.stopTimer.Fire();
    EXPECT_EQ(rig.transport.Take(), (std::vector<std::string>{"81 01 06 01 01 01 03 03 FF"}));
    EXPECT_TRUE(rig.stopTimer.Running());
    // The second wait ends the attempts: nothing is sent, the timer rests, and the failure is put
    // in the status.
    rig.stopTimer.Fire();
    EXPECT_TRUE(rig.transport.Take().empty());
    EXPECT_FALSE(rig.stopTimer.Running());
    EXPECT_EQ(rig.session.CurrentStatus(),
              (Status{CameraState::NoAnswer, Problem::StopUnanswered, 0}));
}

TEST(ViscaSession, AnAcknowledgedStopIsNotSentAgain) {
    SessionRig rig(Bare());
    rig.session.StopAll();
    // A bare reply has no number to match. The stop is the one command outstanding, so it gets the
    // acknowledgement.
    rig.Bare("90 41 FF");
    EXPECT_FALSE(rig.stopTimer.Running());
    EXPECT_EQ(rig.session.CurrentStatus().state, CameraState::Connected);
    // The same over IP, matched by sequence number: an answer to another command does not count.
    SessionRig ip;
    // Home goes out under sequence 0 and the stop under 1, which the two replies below refer to.
    ip.session.Home();
    ip.session.StopAll();
    // It shows the camera is alive, but the stop itself is still unconfirmed, so the wait must go
    // on.
    ip.Reply("90 41 FF", 0);  // the home's
    EXPECT_TRUE(ip.stopTimer.Running());
    ip.Reply("90 42 FF", 1);
    EXPECT_FALSE(ip.stopTimer.Running());
}

// On a bare line a command that was never answered shifts the matching by one, and the stop must
// not be reported as unanswered for that.
TEST(ViscaSession, AnAcknowledgementOfTheStopSentAgainAnswersIt) {
    SessionRig rig(Bare());
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 5, 1);  // never answered
    rig.session.StopAll();
    rig.Bare("90 41 FF");  // taken in order: the drive's
    rig.stopTimer.Fire();  // the stop goes once more
    // The drive's place was used up by the first reply, so this one counts for the stop. One
    // acknowledgement is enough although the stop was sent twice.
    rig.Bare("90 42 FF");
    EXPECT_FALSE(rig.stopTimer.Running());
    EXPECT_NE(rig.session.CurrentStatus().problem, Problem::StopUnanswered);
}

// With each sequence at 0 the error cannot say which command was refused. The newest, the menu, is
// repeated after a reset, and the older home is not.
TEST(ViscaSession, WithoutCountingASequenceErrorSendsTheNewestAgain) {
    SessionSettings settings;
    settings.sequence = SequenceMode::AlwaysZero;
    SessionRig rig(settings);
    rig.session.Home();
    rig.session.Menu();
    rig.transport.Take();
    rig.Control("0F 01", 0);
    EXPECT_EQ(rig.transport.Take(),
              (std::vector<std::string>{kReset, "01 00 00 06 00 00 00 00 81 01 06 06 10 FF"}));
}

// While the camera is full, motions are held and each new one replaces the last, so old speeds do
// not trickle out afterwards.
TEST(ViscaSession, BufferFullSendsOnlyTheNewestMotionAtTheNextCompletion) {
    SessionRig rig;
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 1, 1);  // 0
    rig.Reply("90 60 03 FF", 0);
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 2, 1);
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 3, 1);
    // The zoom takes the held place from the drives: one motion is kept, whatever its kind.
    rig.session.Zoom(ZoomDirection::Tele, 1);
    rig.transport.Take();
    EXPECT_EQ(rig.session.CurrentStatus().state, CameraState::Unknown);  // not an error to show
    // Sequence 7 belongs to nothing sent here. A completion means that a socket is free, so it
    // need not match a command.
    rig.Reply("90 51 FF", 7);  // a completion of something earlier frees a socket
    // The zoom has sequence 1, right after the refused drive's 0, which shows that none of the
    // held motions used up a number or went out before.
    EXPECT_EQ(rig.transport.Take(),
              (std::vector<std::string>{"01 00 00 06 00 00 00 01 81 01 04 07 21 FF"}));
}

// Holding back applies to motion; a stop goes out at once and also clears what is held.
TEST(ViscaSession, BufferFullNeverHoldsAStopBack) {
    SessionRig rig(Bare());
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 1, 1);
    rig.Bare("90 60 03 FF");
    rig.session.Drive(PanDirection::Right, TiltDirection::Stop, 1, 1);
    rig.session.StopAll();
    // The first drive and the stop, with the drive to the right missing between them.
    EXPECT_EQ(rig.transport.Take(), (std::vector<std::string>{"81 01 06 01 01 01 01 03 FF",
                                                              "81 01 06 01 01 01 03 03 FF"}));
    // The held motion was older than the release: it never goes out.
    rig.Bare("90 41 FF");
    // This completion would let a held motion go, so an empty transport shows that the release has
    // thrown it away.
    rig.Bare("90 51 FF");
    EXPECT_TRUE(rig.transport.Take().empty());
}

TEST(ViscaSession, ASequenceErrorResetsAndSendsTheRefusedCommandAgain) {
    SessionRig rig;
    rig.session.Home();                                              // 0
    rig.session.Drive(PanDirection::Stop, TiltDirection::Up, 1, 4);  // 1
    rig.Reply("90 41 FF", 0);
    rig.transport.Take();
    // The error names sequence 1, the upward drive. It is sent again under 0 because the reset
    // starts the count anew, and the acknowledged home is left alone.
    rig.Control("0F 01", 1);
    EXPECT_EQ(
        rig.transport.Take(),
        (std::vector<std::string>{kReset, "01 00 00 09 00 00 00 00 81 01 06 01 01 04 03 01 FF"}));
}

// The stop gets a new number when it is repeated, and the wait must follow that number, or a good
// acknowledgement would be missed and the stop reported as unanswered.
TEST(ViscaSession, ASequenceErrorOnAStopKeepsWaitingForItsAcknowledgement) {
    SessionRig rig;
    rig.session.StopAll();  // 0
    rig.Control("0F 01", 0);
    rig.transport.Take();
    rig.Reply("90 41 FF", 0);  // the stop sent again, under 0 again after the reset
    EXPECT_FALSE(rig.stopTimer.Running());
}

// Cameras on one serial line share the return path. An acknowledgement from camera 1 must not end
// the wait for a stop sent to camera 2, whose replies begin with A0.
TEST(ViscaSession, RepliesOfOtherCamerasOnTheLineAreNotOurs) {
    SessionRig rig(Bare(2));
    rig.session.StopAll();
    rig.Bare("90 41 FF");  // camera 1
    EXPECT_TRUE(rig.stopTimer.Running());
    rig.Bare("A0 41 FF");  // camera 2
    EXPECT_FALSE(rig.stopTimer.Running());
}

// An error after the acknowledgement makes the state Refused and keeps the camera's error code. A
// cancelled command, 04, leaves the camera connected with no error.
TEST(ViscaSession, CameraErrorsRefuseWithTheError) {
    struct Case {
        const char* reply;
        CameraState state;
        uint8_t error;
    };
    const Case cases[] = {
        {"90 60 02 FF", CameraState::Refused, 0x02},
        {"90 61 41 FF", CameraState::Refused, 0x41},
        {"90 61 05 FF", CameraState::Refused, 0x05},
        {"90 61 04 FF", CameraState::Connected, 0},  // a cancel is no refusal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // A fresh rig for each row, since the state of the row before would otherwise carry over.
        SessionRig rig(Bare());
        rig.session.Memory(MemoryAction::Recall, 2);
        rig.Bare("90 41 FF");
        rig.Bare(c.reply);
        EXPECT_EQ(rig.session.CurrentStatus().state, c.state);
        EXPECT_EQ(rig.session.CurrentStatus().error, c.error);
    }
}

TEST(ViscaSession, SelectAsksOnceAndTheAnswerSaysConnected) {
    SessionRig rig;
    rig.session.Select();
    // The inquiry has its own payload type, 01 10, but shares the counter, so it is 0 after the
    // reset.
    EXPECT_EQ(rig.transport.Take(),
              (std::vector<std::string>{kReset, "01 10 00 05 00 00 00 00 81 09 06 12 FF"}));
    EXPECT_TRUE(rig.answerTimer.Running());
    // The half-bytes 0 0 1 0 make 0x0010 for pan, and F F F E make 0xFFFE for tilt, which is -2 as
    // a signed 16-bit number.
    rig.Reply("90 50 00 00 01 00 0F 0F 0F 0E FF", 0);
    EXPECT_FALSE(rig.answerTimer.Running());
    EXPECT_EQ(rig.session.CurrentStatus().state, CameraState::Connected);
    ASSERT_EQ(rig.events.panTilt.size(), 1u);
    EXPECT_EQ(rig.events.panTilt[0].pan, 0x0010);
    EXPECT_EQ(rig.events.panTilt[0].tilt, -2);
    // Nothing more goes out to an idle camera.
    EXPECT_TRUE(rig.transport.Take().empty());
    EXPECT_FALSE(rig.stopTimer.Running());
}

TEST(ViscaSession, NoAnswerWithinTheWaitIsNoAnswer) {
    SessionRig rig;
    rig.session.Select();
    rig.answerTimer.Fire();
    EXPECT_EQ(rig.session.CurrentStatus(), (Status{CameraState::NoAnswer, Problem::NoReply, 0}));
    // The change is told once, when the wait runs out; sending the inquiry was no change of state.
    EXPECT_EQ(rig.events.statuses.size(), 1u);
}

// Both inquiries go out together, and each answer must reach the right reader without a sequence
// number to help.
TEST(ViscaSession, PositionQueryReadsBothAnswersOnABareLine) {
    SessionRig rig(Bare());
    rig.session.QueryPosition();
    EXPECT_EQ(rig.transport.Take(), (std::vector<std::string>{"81 09 06 12 FF", "81 09 04 47 FF"}));
    // The piece ends in the middle of the zoom answer. Its digits 1 2 and 3 4 arrive apart and
    // must still join to 0x1234.
    rig.Bare("90 50 00 00 00 01 00 00 00 02 FF 90 50 01 02");
    rig.Bare("03 04 FF");
    ASSERT_EQ(rig.events.panTilt.size(), 1u);
    EXPECT_EQ(rig.events.zoom, (std::vector<int>{0x1234}));
    EXPECT_EQ(rig.events.received.size(), 2u);
}

// A release may be impossible to send while the link is gone, so the session remembers that the
// camera was moving and stops it first thing on return.
TEST(ViscaSession, AMoveThatLostItsLinkStopsWhenTheLinkIsBack) {
    SessionRig rig(Bare());
    rig.session.Drive(PanDirection::Left, TiltDirection::Stop, 4, 1);
    rig.session.LinkDown();
    EXPECT_EQ(rig.session.CurrentStatus().problem, Problem::SendFailed);
    rig.transport.Take();
    rig.session.LinkUp();
    EXPECT_EQ(rig.transport.Take(), (std::vector<std::string>{"81 01 06 01 01 01 03 03 FF"}));
    // Once stopped, the next return sends nothing.
    rig.session.LinkDown();
    // The stop sent at the first return settles the matter, even though no acknowledgement came
    // for it.
    rig.session.LinkUp();
    EXPECT_TRUE(rig.transport.Take().empty());
}

// With this setting LinkUp sends the broadcast that gives the cameras their addresses, and the
// camera's 88 30 02 answers it, so no wait is left running.
TEST(ViscaSession, ASerialLineNumbersItsCamerasWhenItOpens) {
    SessionSettings settings = Bare();
    settings.addressSetOnOpen = true;
    SessionRig rig(settings);
    rig.session.LinkUp();
    EXPECT_EQ(rig.transport.Take(), (std::vector<std::string>{"88 30 01 FF"}));
    rig.Bare("88 30 02 FF");
    EXPECT_FALSE(rig.answerTimer.Running());
}

// The transport's false is taken as the failure right away; no timer has to run out first.
TEST(ViscaSession, ASendThatFailsIsNoAnswer) {
    SessionRig rig(Bare());
    rig.transport.sends = false;
    rig.session.Home();
    EXPECT_EQ(rig.session.CurrentStatus().problem, Problem::SendFailed);
}

// Collects presets that were turned down along with the reason, since a refused preset leaves no
// trace in what was sent.
class RecordedRefusals final : public PresetRefusals {
public:
    void Refused(int preset, PresetRefusal reason) override { refused.push_back({preset, reason}); }
    std::vector<std::pair<int, PresetRefusal>> refused;
};

// One drive takes a row of inputs and the whole list of sends is compared, so an input that must
// send nothing is checked by the absence of its message.
TEST(ViscaCameraDrive, TheOperatorsInputInTheCamerasUnits) {
    SessionRig rig(Bare());
    DriveSettings settings;
    settings.invertPan = true;
    // The first preset is 1 and there are 4, so presets 1..4 are memories 0..3.
    settings.presets = {1, 4};
    RecordedRefusals refusals;
    CameraDrive drive(rig.session, settings, refusals);
    drive.StartMotion({Motion::LeftUp, 100, std::nullopt, Motion::None});
    // The lowest slider value gives speed 1 on both axes; the pan byte is filled although only the
    // tilt moves.
    drive.StartMotion({Motion::TiltDown, 1, std::nullopt, Motion::None});
    // The stick's own speeds are used in place of the slider's 0: 1 of 63 becomes speed 1, and
    // right turns to left because pan is inverted. The zoom in the same request goes as a second
    // message at speed 7.
    drive.StartMotion({Motion::PanRight, 0, PanTiltSpeeds{1, 0}, Motion::ZoomTele});
    // Pan/tilt and zoom are stopped with a message each. No focus was started, so no focus stop
    // follows.
    drive.Stop();
    drive.RunAction(Action::GoToPreset, 1);
    drive.RunAction(Action::SetPreset, 4);
    // Preset 5 is past the count of 4, so nothing is sent and the refusal is recorded instead.
    drive.RunAction(Action::ClearPreset, 5);
    // AUX 1 switched on stands for auto focus, the 38 02 near the end of the list.
    drive.RunAction(Action::AuxOn, 1);
    drive.RunAction(Action::AuxOff, 2);  // no other AUX
    drive.RunAction(Action::CameraMenu, 0);
    drive.RunAction(Action::AutoScan1, 0);  // no word for it
    EXPECT_EQ(rig.transport.Take(),
              (std::vector<std::string>{
                  "81 01 06 01 18 14 02 01 FF",  // left inverted is right
                  "81 01 06 01 01 01 03 02 FF",
                  "81 01 06 01 01 01 01 03 FF",  // the stick's smallest step
                  "81 01 04 07 27 FF",
                  "81 01 06 01 01 01 03 03 FF",
                  "81 01 04 07 00 FF",
                  "81 01 04 3F 02 00 FF",
                  "81 01 04 3F 01 03 FF",
                  "81 01 04 38 02 FF",
                  "81 01 06 06 10 FF",
              }));
    // The AUX and scan inputs that send nothing are passed over without a refusal; the list is for
    // presets.
    ASSERT_EQ(refusals.refused.size(), 1u);
    EXPECT_EQ(refusals.refused[0], std::make_pair(5, PresetRefusal::BeyondCount));
}

}  // namespace
