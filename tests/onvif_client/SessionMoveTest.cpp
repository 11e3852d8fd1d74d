// Held moves and stops over the scripted camera: only the newest waiting move goes, renewals
// at 40% of the timeout fired by hand, a stop at once and urgent, its one resend, and the
// zero-velocity move for a camera that refuses Stop.
#include <gtest/gtest.h>

#include "CameraRig.h"
#include "onvif/OnvifNamespaces.h"

using namespace onvif;
using namespace onvif_test;
using namespace std::chrono_literals;

namespace {

// Leaves the zoom unset, which is not the same as a zoom of zero: an unset axis is not asked to
// move.
PtzVelocity PanTilt(double x, double y) { return PtzVelocity{std::pair{x, y}, std::nullopt}; }

// Returns the attribute as the text that was sent, so the tests compare with "0.3" and not with a
// number.
QString X(const PostedRequest& post) { return post.BodyAttribute(ns::kSchema, u"PanTilt", u"x"); }

// Starts each test from a connected camera and leaves the answers to the test, because most of
// these rules depend on whether a move is still awaited. The connect's own requests do not appear
// in rig.Sent().
class SessionMove : public ::testing::Test {
protected:
    void SetUp() override {
        rig.Connect();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // session that never connected.
        ASSERT_EQ(rig.session.Status().state, SessionState::Connected);
    }
    // The request posted last, which must be of `operation` and still awaited.
    std::size_t LastAwaited(const char* operation) {
        const auto awaited = rig.transport.Awaited();
        EXPECT_FALSE(awaited.empty());
        // The ASSERT macros need a function returning void, so the empty case is reported by
        // EXPECT and left here, before back() is called on an empty list.
        if (awaited.empty()) return 0;
        EXPECT_EQ(rig.transport.posts[awaited.back()].Operation(), operation);
        return awaited.back();
    }
    void AnswerMove(std::size_t index) {
        rig.transport.Answer(index, Http(EmptyAnswer("ptz:ContinuousMoveResponse")));
    }

    CameraRig rig;
};

}  // namespace

// One move is on its way at a time and one place is kept for the next. 0.1 goes at once, 0.2 takes
// the place, 0.3 replaces it, and the answer to 0.1 sends 0.3; 0.2 is never posted.
TEST_F(SessionMove, OnlyTheNewestMoveWaitsForTheAnswer) {
    rig.session.Move(PanTilt(0.1, 0));
    const std::size_t first = LastAwaited("ContinuousMove");
    rig.session.Move(PanTilt(0.2, 0));
    rig.session.Move(PanTilt(0.3, 0));
    EXPECT_EQ(rig.Sent(), std::vector<QString>{"ContinuousMove"});

    AnswerMove(first);
    ASSERT_EQ(rig.Sent().size(), 2u);
    const auto& newest = rig.transport.posts.back();
    EXPECT_EQ(X(newest), "0.3");
    EXPECT_EQ(newest.BodyText(ns::kPtz, u"ProfileToken"), "main");
    EXPECT_EQ(newest.url.toString(), "http://127.0.0.1:8080/onvif/PTZ");
    // The last argument says whether the row reports a failure. The row shows the velocity with
    // two decimals, while the request itself carries "0.3".
    EXPECT_TRUE(rig.Told("ContinuousMove", "x=0.30 y=0.00 timeout=5s", false));

    // Answered too: nothing else waits.
    AnswerMove(rig.transport.posts.size() - 1);
    EXPECT_EQ(rig.Sent().size(), 2u);
}

// Uses a rig of its own, since the fixture's camera can zoom. 1.5 and -2.0 are cut to the ends of
// the range, 1 and -1, and the zoom part is left out instead of being sent as zero.
TEST_F(SessionMove, OnlyWhatTheNodeMovesIsSentClampedToTheGenericSpace) {
    CameraRig panOnly(CameraScript{.zoom = false});
    panOnly.Connect();
    panOnly.session.Move(PtzVelocity{std::pair{1.5, -2.0}, 0.5});
    const auto& move = panOnly.transport.Last("ContinuousMove");
    EXPECT_EQ(X(move), "1");
    EXPECT_EQ(move.BodyAttribute(ns::kSchema, u"PanTilt", u"y"), "-1");
    EXPECT_EQ(move.BodyAttribute(ns::kSchema, u"Zoom", u"x"), "<absent>");
    // A zoom alone is nothing this camera moves.
    const std::size_t posted = panOnly.transport.posts.size();
    // The first move has to be answered, or the zoom would be held back behind it and the
    // unchanged count would prove nothing.
    panOnly.transport.Answer(posted - 1, Http(EmptyAnswer("ptz:ContinuousMoveResponse")));
    panOnly.session.Move(PtzVelocity{std::nullopt, 0.5});
    EXPECT_EQ(panOnly.transport.posts.size(), posted);
}

TEST(SessionOffline, NothingMovesOrStopsBeforeTheCameraIsConnected) {
    for (const SessionState state : {SessionState::Idle, SessionState::Connecting}) {
        CameraRig idle;
        if (state == SessionState::Connecting) {
            idle.session.Configure({"127.0.0.1:8080", {"admin", "secret"}, {}, {}, {}, {}});
            idle.session.Connect();
        }
        // Counted after the setup, because the connecting session already has its clock request
        // out.
        const std::size_t posted = idle.transport.posts.size();
        idle.session.Move(PanTilt(0.5, 0));
        idle.session.Stop();
        EXPECT_EQ(idle.transport.posts.size(), posted);
        // Neither a renewal nor the resend of a stop may be left to fire once the camera is
        // connected.
        EXPECT_FALSE(idle.timers.AnyRunning());
    }
}

// The wanted 5 s is brought into the camera's range and the renewal set to 40% of the result. With
// PT0.5S to PT3S it becomes 3 s, renewed after 1200 ms; with PT10S to PT60S it becomes 10 s,
// renewed after 4 s. Without a range it stays at 5 s and 2 s.
TEST(SessionRenewal, AHeldMoveIsSentAgainAtFortyPercentOfItsTimeout) {
    const struct {
        const char* name;
        std::optional<std::pair<QString, QString>> range;
        std::chrono::milliseconds used;
        // Whether the offer names a range. The timeout is sent either way, but without a range the
        // offer leaves moveTimeout empty.
        bool stated;
        std::chrono::milliseconds renewal;
        const char* timeoutText;
    } cases[] = {
        {"range around 5 s", {{"PT1S", "PT1M"}}, 5s, true, 2s, "PT5S"},
        {"range below", {{"PT0.5S", "PT3S"}}, 3s, true, 1200ms, "PT3S"},
        {"range above", {{"PT10S", "PT60S"}}, 10s, true, 4s, "PT10S"},
        {"no range: no self-stop", std::nullopt, 5s, false, 2s, "PT5S"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CameraRig rig(CameraScript{.timeout = c.range});
        rig.Connect();
        EXPECT_EQ(rig.session.Offer().usedTimeout, c.used);
        EXPECT_EQ(rig.session.Offer().moveTimeout.has_value(), c.stated);

        rig.session.Move(PanTilt(-0.5, 0.25));
        EXPECT_EQ(rig.transport.Last("ContinuousMove").BodyText(ns::kPtz, u"Timeout"),
                  c.timeoutText);
        ManualTimer& renewal = rig.timers.OnlyRunning();
        EXPECT_EQ(renewal.lastWait, c.renewal);
        // Answered before the timer fires, so that the renewal can go at once; the next test but
        // one step earlier shows it held back by an awaited move.
        rig.transport.Answer(rig.transport.posts.size() - 1,
                             Http(EmptyAnswer("ptz:ContinuousMoveResponse")));
        EXPECT_EQ(rig.Sent().size(), 1u);  // an answer alone sends nothing

        // No real time passes: the timer runs out when the test says so. The same timer must then
        // be running again, or a held move would be renewed just once.
        renewal.Fire();
        ASSERT_EQ(rig.Sent().size(), 2u);
        EXPECT_EQ(X(rig.transport.posts.back()), "-0.5");
        // The renewal counts again from the move it sent.
        EXPECT_TRUE(renewal.Running());
    }
}

// The renewal falls due while the first move is unanswered. It is neither posted beside it nor
// lost: the answer releases it, with the velocity still held.
TEST_F(SessionMove, ARenewalDueWhileAMoveIsAwaitedGoesWithItsAnswer) {
    rig.session.Move(PanTilt(0.5, 0));
    const std::size_t first = LastAwaited("ContinuousMove");
    rig.timers.OnlyRunning().Fire();
    EXPECT_EQ(rig.Sent().size(), 1u);
    AnswerMove(first);
    ASSERT_EQ(rig.Sent().size(), 2u);
    EXPECT_EQ(X(rig.transport.posts.back()), "0.5");
}

// A stop does not keep to the rule of one request at a time. It overtakes the awaited move, throws
// away the waiting 0.7 and ends the renewal, since any of these sent later would set the camera
// moving again.
TEST_F(SessionMove, AStopGoesAtOnceAndUrgentEvenBehindAnAwaitedMove) {
    rig.session.Move(PanTilt(0.5, 0));
    const std::size_t move = LastAwaited("ContinuousMove");
    rig.session.Move(PanTilt(0.7, 0));  // waits for the answer
    rig.session.Stop();

    const auto& stop = rig.transport.posts.back();
    ASSERT_EQ(stop.Operation(), "Stop");
    EXPECT_TRUE(stop.options.urgent);
    EXPECT_EQ(stop.options.wait, 2s);
    // Both axes are stopped, although only pan and tilt were moved.
    EXPECT_EQ(stop.BodyText(ns::kPtz, u"PanTilt"), "true");
    EXPECT_EQ(stop.BodyText(ns::kPtz, u"Zoom"), "true");
    EXPECT_EQ(stop.url.toString(), "http://127.0.0.1:8080/onvif/PTZ");
    EXPECT_FALSE(rig.timers.AnyRunning());  // no renewal after a stop

    // The move answered after the stop brings no stale move.
    AnswerMove(move);
    rig.transport.Answer(rig.transport.posts.size() - 1, Http(EmptyAnswer("ptz:StopResponse")));
    EXPECT_EQ(rig.Sent(), (std::vector<QString>{"ContinuousMove", "Stop"}));
    // Only the look whether the camera stopped waits, half a second: no renewal.
    EXPECT_EQ(rig.timers.OnlyRunning().lastWait, 500ms);
}

TEST_F(SessionMove, AStopWithoutAnAnswerIsSentOnceMoreThenReported) {
    for (const TransportError error : {TransportError::TimedOut, TransportError::Unreachable}) {
        // Hides the fixture's rig: the first error ends in NoConnection, so the second needs a
        // freshly connected session.
        CameraRig rig;
        rig.Connect();
        rig.session.Move(PanTilt(0.5, 0));
        rig.session.Stop();
        rig.transport.Answer(rig.transport.posts.size() - 1, Failure(error, "gone"));
        EXPECT_EQ(rig.Sent(), (std::vector<QString>{"ContinuousMove", "Stop"}));
        EXPECT_EQ(rig.session.Status().state, SessionState::Connected);  // not yet

        // The resend comes from a timer and not straight from the failed answer. It is the only
        // one running, as the stop has already ended the renewal.
        ManualTimer& retry = rig.timers.OnlyRunning();
        retry.Fire();
        ASSERT_EQ(rig.Sent(), (std::vector<QString>{"ContinuousMove", "Stop", "Stop"}));
        EXPECT_TRUE(rig.transport.posts.back().options.urgent);
        rig.transport.Answer(rig.transport.posts.size() - 1, Failure(error, "gone"));

        // The second failure settles it: the monitor row tells that the camera was not stopped,
        // and only now is the connection given up.
        EXPECT_TRUE(rig.Told("Stop", "not stopped", true));
        EXPECT_EQ(rig.session.Status().state, SessionState::NoConnection);
        EXPECT_FALSE(rig.timers.AnyRunning());
        EXPECT_EQ(rig.Sent().size(), 3u);  // reported, not sent a third time
    }
}

// A stop goes out even when no move was made before it. Its first failure leaves no trace in the
// state or as a "not stopped" row once the resend is answered.
TEST_F(SessionMove, AStopAnsweredTheSecondTimeIsNotReported) {
    rig.session.Stop();
    rig.transport.Answer(rig.transport.posts.size() - 1, Failure(TransportError::TimedOut));
    rig.timers.OnlyRunning().Fire();
    rig.transport.Answer(rig.transport.posts.size() - 1, Http(EmptyAnswer("ptz:StopResponse")));
    EXPECT_FALSE(rig.Told("Stop", "not stopped", true));
    EXPECT_EQ(rig.session.Status().state, SessionState::Connected);
}

TEST_F(SessionMove, AMoveAfterAFailedStopCancelsItsResend) {
    rig.session.Stop();
    rig.transport.Answer(rig.transport.posts.size() - 1, Failure(TransportError::TimedOut));
    ASSERT_TRUE(rig.timers.AnyRunning());
    rig.session.Move(PanTilt(0.5, 0));
    // Only the renewal of the new move runs; no stop will follow it.
    EXPECT_EQ(rig.timers.OnlyRunning().lastWait, 2s);
    EXPECT_EQ(rig.Sent(), (std::vector<QString>{"Stop", "ContinuousMove"}));
}

// The fault makes the session send a move with zero velocity in place of the stop, and it
// remembers this: the second Stop() posts the zero move directly, without trying the refused
// operation again.
TEST_F(SessionMove, ACameraThatRefusesStopGetsAZeroMoveThenAndEverAfter) {
    rig.session.Move(PanTilt(0.5, 0));
    AnswerMove(LastAwaited("ContinuousMove"));
    rig.session.Stop();
    rig.transport.Answer(rig.transport.posts.size() - 1,
                         Http(FaultDocument("err:ActionNotSupported", "Stop not supported"), 500));

    const auto checkZeroMove = [&] {
        const auto& zero = rig.transport.posts.back();
        ASSERT_EQ(zero.Operation(), "ContinuousMove");
        EXPECT_TRUE(zero.options.urgent);
        EXPECT_EQ(X(zero), "0");
        EXPECT_EQ(zero.BodyAttribute(ns::kSchema, u"PanTilt", u"y"), "0");
        // The zoom is set to zero as well, though it was not moved, just as a real Stop names both
        // axes.
        EXPECT_EQ(zero.BodyAttribute(ns::kSchema, u"Zoom", u"x"), "0");
    };
    EXPECT_EQ(rig.Sent(), (std::vector<QString>{"ContinuousMove", "Stop", "ContinuousMove"}));
    checkZeroMove();
    AnswerMove(rig.transport.posts.size() - 1);

    rig.session.Stop();
    EXPECT_EQ(rig.Sent(),
              (std::vector<QString>{"ContinuousMove", "Stop", "ContinuousMove", "ContinuousMove"}));
    // The check looks at the post sent last, so it has to run again after each stop.
    checkZeroMove();
}

TEST_F(SessionMove, ARefusedTokenDuringAMoveReadsTheClockAndSendsTheMoveAgain) {
    rig.session.Move(PanTilt(0.5, 0));
    rig.transport.Answer(LastAwaited("ContinuousMove"),
                         Http(FaultDocument("err:NotAuthorized", "expired"), 400));
    EXPECT_EQ(rig.Sent().back(), "GetSystemDateAndTime");
    // Answers the clock, upon which the move is posted again. That move stays awaited, so the test
    // can refuse it by hand below.
    rig.transport.Pump();
    EXPECT_EQ(rig.Sent(),
              (std::vector<QString>{"ContinuousMove", "GetSystemDateAndTime", "ContinuousMove"}));
    EXPECT_EQ(X(rig.transport.posts.back()), "0.5");
    EXPECT_EQ(rig.session.Status().state, SessionState::Connected);

    // The move sent again refused too: a wrong password, and the held move is dropped.
    rig.transport.Answer(LastAwaited("ContinuousMove"),
                         Http(FaultDocument("err:NotAuthorized", "expired"), 400));
    EXPECT_EQ(rig.session.Status().state, SessionState::WrongPassword);
    EXPECT_FALSE(rig.timers.AnyRunning());
}

// Unlike a stop, a move that fails to get through is not tried again: the state changes at once,
// and both the awaited 0.5 and the waiting 0.9 are forgotten.
TEST_F(SessionMove, ALostConnectionDropsTheHeldMove) {
    rig.session.Move(PanTilt(0.5, 0));
    const std::size_t first = LastAwaited("ContinuousMove");
    rig.session.Move(PanTilt(0.9, 0));  // waiting
    rig.transport.Answer(first, Failure(TransportError::Unreachable, "reset"));
    EXPECT_EQ(rig.session.Status().state, SessionState::NoConnection);
    EXPECT_EQ(rig.Sent().size(), 1u);
    EXPECT_FALSE(rig.timers.AnyRunning());
}
