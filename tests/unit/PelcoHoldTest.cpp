// A Pelco camera's held motion by its settings, on timers fired by hand: renewals every N s
// while held and none at 0, exactly one stop at the release by each stop method, and the look
// whether the camera stopped, which a camera that stops at once passes without a second stop.
#include <gtest/gtest.h>

#include <vector>

#include "protocol/Commands.h"
#include "protocol/PelcoHold.h"
#include "support/HexText.h"
#include "support/KeptTimers.h"

using namespace std::chrono_literals;

namespace {

// One call of the hold's send callback: the frame and the reason given for it.
struct Sent {
    PelcoFrame frame;
    HoldSend why;
    bool operator==(const Sent& other) const {
        return frame.Bytes() == other.frame.Bytes() && why == other.why;
    }
};

// GoogleTest finds this by argument-dependent lookup and prints a mismatch as hex and reason
// number instead of raw object bytes.
void PrintTo(const Sent& sent, std::ostream* os) {
    *os << HexText(sent.frame) << " #" << static_cast<int>(sent.why);
}

const PelcoFrame kPanLeft = MotionFrame(Motion::PanLeft, 1, 49);
const PelcoFrame kStop = StopFrame(1);
// The pan left bit, 0x04, with both speeds zero: what a zero-speed stop of kPanLeft has to look
// like.
const PelcoFrame kZeroLeft = MakeFrame(1, 0, 0x04, 0, 0);

// Wires a PelcoHold to hand-fired timers and records what it sends. The callback holds this rig's
// address, so a rig must stay where it was built.
struct HoldRig {
    explicit HoldRig(HoldSettings settings)
        : hold(settings, timers.Factory(), [this](const PelcoFrame& frame, HoldSend why) {
              sent.push_back({frame, why});
          }) {}

    // The indexes follow the order in which PelcoHold asks the factory for its timers, renewal
    // first and look second; swapping that order would swap these two accessors.
    ManualTimer& Renewal() { return *timers.made.at(0); }
    ManualTimer& Look() { return *timers.made.at(1); }
    // The frames of that kind sent, in order.
    std::vector<PelcoFrame> Of(HoldSend why) const {
        std::vector<PelcoFrame> frames;
        for (const Sent& s : sent)
            if (s.why == why) frames.push_back(s.frame);
        return frames;
    }
    // Answers the pan query as a camera at `pan` does.
    void AnswerPan(uint16_t pan) {
        // The position is split high byte first: 1200 is 0x04B0 and goes as 04 B0.
        hold.Answered(MakeFrame(1, 0, 0x59, static_cast<uint8_t>(pan >> 8),
                                static_cast<uint8_t>(pan & 0xFF)));
    }

    // The timers and the sent list must stay declared above the hold: members are built in that
    // order, and the hold's constructor already uses the timer factory.
    KeptTimers timers;
    std::vector<Sent> sent;
    PelcoHold hold;
};

std::vector<std::string> Hex(const std::vector<PelcoFrame>& frames) {
    std::vector<std::string> texts;
    for (const PelcoFrame& frame : frames) texts.push_back(HexText(frame));
    return texts;
}

}  // namespace

TEST(PelcoHold, RenewsTheSameFrameEveryNSecondsWhileHeldAndStopsOnceAtTheRelease) {
    HoldRig rig({.renewSeconds = 5});
    rig.hold.Started(kPanLeft);
    for (int renewal = 0; renewal < 4; ++renewal) {
        // Checked before each firing, so the timer must be running again after every renewal and
        // not just after the start.
        ASSERT_TRUE(rig.Renewal().Running());
        EXPECT_EQ(rig.Renewal().lastWait, 5000ms);
        rig.Renewal().Fire();
    }
    rig.hold.Stopped(1);
    EXPECT_EQ(rig.sent, (std::vector<Sent>{{kPanLeft, HoldSend::Command},
                                           {kPanLeft, HoldSend::Renewal},
                                           {kPanLeft, HoldSend::Renewal},
                                           {kPanLeft, HoldSend::Renewal},
                                           {kPanLeft, HoldSend::Renewal},
                                           {kStop, HoldSend::Command}}));
    EXPECT_FALSE(rig.Renewal().Running());
    EXPECT_FALSE(rig.Look().Running());  // nothing asked at rest unless the entry wants it
}

TEST(PelcoHold, AtZeroNothingIsRenewed) {
    HoldRig rig({});
    rig.hold.Started(kPanLeft);
    EXPECT_FALSE(rig.Renewal().Running());
    rig.hold.Stopped(1);
    EXPECT_EQ(rig.sent,
              (std::vector<Sent>{{kPanLeft, HoldSend::Command}, {kStop, HoldSend::Command}}));
}

TEST(PelcoHold, ANewMotionOrAnActionEndsTheRenewalOfTheOldOne) {
    HoldRig rig({.renewSeconds = 2});
    rig.hold.Started(kPanLeft);
    const PelcoFrame up = MotionFrame(Motion::TiltUp, 1, 49);
    rig.hold.Started(up);
    // The old motion's renewal must be gone by now: one firing yields the tilt frame alone, with
    // no pan left beside it.
    rig.Renewal().Fire();
    EXPECT_EQ(Hex(rig.Of(HoldSend::Renewal)), Hex({up}));
    rig.hold.Replaced();
    EXPECT_FALSE(rig.Renewal().Running());
}

TEST(PelcoHold, EachStopMethodSendsItsFramesOnceAtTheRelease) {
    struct Case {
        StopMethod method;
        std::vector<PelcoFrame> frames;
    };
    const Case cases[] = {
        {StopMethod::ProtocolStop, {kStop}},
        {StopMethod::ZeroSpeedMove, {kZeroLeft}},
        {StopMethod::Both, {kZeroLeft, kStop}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.method));
        HoldRig rig({.renewSeconds = 0, .stopMethod = c.method});
        rig.hold.Started(kPanLeft);
        // The start itself was sent as a Command; clearing it leaves the stop frames as the only
        // ones Of can find.
        rig.sent.clear();
        rig.hold.Stopped(1);
        EXPECT_EQ(Hex(rig.Of(HoldSend::Command)), Hex(c.frames));
    }
}

TEST(PelcoHold, AZeroSpeedMoveWithoutAPanOrTiltToKeepIsTheStopFrame) {
    // The result has two slots. A zoom has no direction to keep, so slot 0 falls back to the stop
    // frame.
    const auto zoom =
        StopFramesOf(StopMethod::ZeroSpeedMove, MotionFrame(Motion::ZoomTele, 1, 49), 1);
    ASSERT_TRUE(zoom[0]);
    EXPECT_EQ(HexText(*zoom[0]), HexText(kStop));
    // With no held motion, Both leaves slot 0 empty and does not fall back there, since slot 1
    // already carries the stop and it would go twice.
    const auto both = StopFramesOf(StopMethod::Both, std::nullopt, 1);
    EXPECT_FALSE(both[0]);
    EXPECT_EQ(HexText(*both[1]), HexText(kStop));
    // The held pan and tilt directions are kept, everything else cleared.
    const PelcoFrame diagonal = MotionFrameAt(Motion::RightDown, Motion::ZoomWide, 1, 9, 9);
    EXPECT_EQ(HexText(*StopFramesOf(StopMethod::ZeroSpeedMove, diagonal, 1)[0]),
              HexText(MakeFrame(1, 0, 0x02 | 0x10, 0, 0)));
}

TEST(PelcoHold, ACameraThatStopsAtOnceGetsNoSecondStop) {
    HoldRig rig({.checkStop = true});
    rig.hold.Started(kPanLeft);
    rig.hold.Stopped(1);
    // The first answer is the reference position; the one after the next firing is compared with
    // it. Only pan is answered here, and that is enough for the check to pass.
    rig.AnswerPan(1200);
    rig.Look().Fire();  // half a second later: asked again
    rig.AnswerPan(1200);
    rig.Look().Fire();
    EXPECT_TRUE(rig.Of(HoldSend::StopAgain).empty());
    // The queries went twice, and nothing polls after.
    int queries = 0;
    for (const Sent& s : rig.sent) queries += IsPositionQuery(WireFrame(s.frame)) ? 1 : 0;
    // Two rounds of three queries each.
    EXPECT_EQ(queries, 6);
    EXPECT_FALSE(rig.Look().Running());
}

TEST(PelcoHold, ACameraStillMovingGetsTheStopAgainThenTheOtherMethod) {
    HoldRig rig({.checkStop = true});
    rig.hold.Started(kPanLeft);
    rig.hold.Stopped(1);
    rig.AnswerPan(1200);
    rig.Look().Fire();
    // 1200 and then 1100 means the camera moved between the two looks. The last firing then
    // repeats the configured stop, here the default protocol stop, and follows it with the
    // zero-speed move.
    rig.AnswerPan(1100);
    rig.Look().Fire();
    EXPECT_EQ(Hex(rig.Of(HoldSend::StopAgain)), Hex({kStop, kZeroLeft}));
}

TEST(PelcoHold, NoLookWhileAnotherMotionRunsOrWhereTheLineDoesNotAnswer) {
    HoldRig moving({.checkStop = true});
    moving.hold.Started(kPanLeft);
    moving.hold.Stopped(1);
    moving.AnswerPan(1200);
    // The look has to be cancelled here: the camera is now meant to move, and a changed position
    // would otherwise bring a stop into the new motion.
    moving.hold.Started(kPanLeft);  // pressed again before the look
    EXPECT_FALSE(moving.Look().Running());

    HoldRig silent({.checkStop = true});
    silent.hold.Started(kPanLeft);
    silent.hold.Stopped(1);
    // Both looks fire with no answer given. Silence must not count as movement, or a line that
    // never replies would get extra stops after every release.
    silent.Look().Fire();
    silent.Look().Fire();
    EXPECT_TRUE(silent.Of(HoldSend::StopAgain).empty());
}
