// The simulated camera's moves: velocity x rate from the ContinuousMove until Stop or the
// move's timeout, with time stepped by hand; Stop refused on request; presets.
#include <gtest/gtest.h>

#include "CameraTokens.h"
#include "OnvifSimFixture.h"
#include "onvif/OnvifNamespaces.h"
#include "onvif/PtzRequests.h"
#include "onvif/SoapReply.h"

using namespace std::chrono_literals;

namespace {

// Checks how the camera moves under PTZ requests and how it keeps its presets. A test posts a
// request, steps the clock by hand and reads the position back through a status request, so
// nothing depends on real time. The expected position is velocity times the axis rate times the
// seconds moved, held inside the axis range. Position, running move and presets carry over from
// one request to the next within a test, so the order of posts and steps is part of what is
// tested.
class OnvifMotion : public OnvifSimFixture {
protected:
    ServiceAnswer Move(std::optional<std::pair<double, double>> panTilt, std::optional<double> zoom,
                       std::chrono::milliseconds timeout) {
        // Either part of the velocity may be nullopt, for a move of pan and tilt alone or of zoom
        // alone.
        return Post(onvif::ContinuousMove(Token(), kPtzProfileToken, {panTilt, zoom}, timeout));
    }
    // The first flag stands for pan and tilt, the second for zoom.
    ServiceAnswer StopAll() { return Post(onvif::Stop(Token(), kPtzProfileToken, true, true)); }
};

TEST_F(OnvifMotion, MovesAtVelocityTimesRateUntilTheTimeoutStopsIt) {
    // The speeds are low enough to stay off the ends of the range for the full 5 s. Tilt gets to
    // 0.4 x rate x 5 = 2 x rate, so a kPanTiltRate above 0.5 would run into the end at 1 and break
    // the figures below.
    ASSERT_EQ(Move(std::pair{0.2, -0.4}, 0.5, 5s).httpStatus, 200);
    Step(2);
    onvif::PtzStatus status = Status();
    ASSERT_TRUE(status.panTilt && status.zoom);
    EXPECT_NEAR(status.panTilt->first, 0.2 * kPanTiltRate * 2, 1e-3);
    EXPECT_NEAR(status.panTilt->second, -0.4 * kPanTiltRate * 2, 1e-3);
    EXPECT_NEAR(*status.zoom, 0.5 * kZoomRate * 2, 1e-3);
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Moving);
    EXPECT_EQ(status.zoomMove, onvif::MoveStatus::Moving);

    // Past the 5 s timeout the camera has stopped by itself, where the timeout left it.
    Step(7);
    status = Status();
    // 2 + 7 = 9 s have gone by, but only the first 5 count: a camera that ignored the timeout
    // would be at 0.2 x rate x 9.
    EXPECT_NEAR(status.panTilt->first, 0.2 * kPanTiltRate * 5, 1e-3);
    EXPECT_NEAR(status.panTilt->second, -0.4 * kPanTiltRate * 5, 1e-3);
    EXPECT_NEAR(*status.zoom, 0.5 * kZoomRate * 5, 1e-3);
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Idle);
    EXPECT_EQ(status.zoomMove, onvif::MoveStatus::Idle);
}

TEST_F(OnvifMotion, ARenewedMoveStartsItsTimeoutAnew) {
    ASSERT_EQ(Move(std::pair{0.1, 0.0}, std::nullopt, 2s).httpStatus, 200);
    Step(1.5);
    // The velocity is the same, so the renewal changes only the end of the move: from 2 s to 1.5 +
    // 2 = 3.5 s after the start.
    ASSERT_EQ(Move(std::pair{0.1, 0.0}, std::nullopt, 2s).httpStatus, 200);
    Step(1.5);  // 3 s after the first move, 1.5 s after the renewal
    const onvif::PtzStatus status = Status();
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Moving);
    // The way of both moves adds up, 1.5 + 1.5 = 3 s at 0.1. With the first timeout still in force
    // it would have ended at 2 s.
    EXPECT_NEAR(status.panTilt->first, 0.1 * kPanTiltRate * 3, 1e-3);
}

TEST_F(OnvifMotion, StopEndsTheMoveWhereItGot) {
    ASSERT_EQ(Move(std::pair{-0.5, 0.0}, std::nullopt, 10s).httpStatus, 200);
    Step(1);
    const ServiceAnswer stop = StopAll();
    EXPECT_TRUE(onvif::ReadEmptyAnswer(stop.body, onvif::ns::kPtz, u"StopResponse").Ok());
    EXPECT_TRUE(stop.line.startsWith("Stop ")) << stop.line.toStdString();
    // Only 4 of the move's 10 s are over after this step, so it is the Stop and not the timeout
    // that holds the pan at -0.5 x rate x 1.
    Step(3);
    const onvif::PtzStatus status = Status();
    EXPECT_NEAR(status.panTilt->first, -0.5 * kPanTiltRate, 1e-3);
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Idle);
}

TEST_F(OnvifMotion, StopOfZoomAloneLeavesPanAndTiltMoving) {
    ASSERT_EQ(Move(std::pair{0.5, 0.0}, 0.5, 10s).httpStatus, 200);
    ASSERT_EQ(Post(onvif::Stop(Token(), kPtzProfileToken, false, true)).httpStatus, 200);
    Step(1);
    const onvif::PtzStatus status = Status();
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Moving);
    EXPECT_EQ(status.zoomMove, onvif::MoveStatus::Idle);
    // No time passed between the move and the Stop, so the zoom never left 0.
    EXPECT_NEAR(*status.zoom, 0.0, 1e-9);
}

TEST_F(OnvifMotion, HoldsEachAxisInsideItsRange) {
    // The timeout is twice the step below, so an idle camera there has been halted by the ends of
    // its range and not by the time.
    ASSERT_EQ(Move(std::pair{1.0, -1.0}, -1.0, 60s).httpStatus, 200);
    Step(30);
    const onvif::PtzStatus status = Status();
    // Compared exactly, unlike the positions under way: an axis held at its end has the end's own
    // value, without rounding from the multiplication.
    EXPECT_EQ(status.panTilt->first, 1.0);
    EXPECT_EQ(status.panTilt->second, -1.0);
    // The zoom's range begins at 0, where it already stood, so a negative speed had nowhere to
    // take it.
    EXPECT_EQ(*status.zoom, 0.0);
    // Against the ends there is nowhere to go.
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Idle);
    EXPECT_EQ(status.zoomMove, onvif::MoveStatus::Idle);
}

TEST_F(OnvifMotion, WithoutTimeoutSupportMovesUntilStopped) {
    Configure({kUser, kPassword, false, /*noTimeout=*/true});
    // The 5 s are still asked for, but the log line shows that the camera took no timeout from
    // them.
    const ServiceAnswer move = Move(std::pair{0.04, 0.0}, std::nullopt, 5s);
    EXPECT_TRUE(move.line.endsWith("timeout=none")) << move.line.toStdString();
    // Four times the timeout asked for. The speed of 0.04 is small so that 0.04 x 20 = 0.8 x rate
    // stays inside the range and the pan is still moving.
    Step(20);
    EXPECT_EQ(Status().panTiltMove, onvif::MoveStatus::Moving);
    ASSERT_EQ(StopAll().httpStatus, 200);
    // The clock did not move between the Stop and this reading, so exactly 20 s count.
    EXPECT_NEAR(Status().panTilt->first, 0.04 * kPanTiltRate * 20, 1e-3);
}

TEST_F(OnvifMotion, RejectStopAnswersAFaultAndKeepsMoving) {
    Configure({kUser, kPassword, /*rejectStop=*/true, false});
    ASSERT_EQ(Move(std::pair{0.5, 0.0}, std::nullopt, 10s).httpStatus, 200);
    const ServiceAnswer stop = StopAll();
    EXPECT_EQ(stop.httpStatus, 500);
    const auto read = onvif::ReadEmptyAnswer(stop.body, onvif::ns::kPtz, u"StopResponse");
    ASSERT_FALSE(read.Ok());
    EXPECT_EQ(read.Failure().kind, onvif::ReplyFailure::Kind::Fault);
    // In SOAP 1.2 a Receiver fault puts the failure on the answering side, which goes with the
    // HTTP status 500.
    EXPECT_EQ(read.Failure().fault.code.name, "Receiver");
    // Time has to pass after the refused Stop, to show the move still running and not just its
    // last state.
    Step(1);
    EXPECT_EQ(Status().panTiltMove, onvif::MoveStatus::Moving);
}

TEST_F(OnvifMotion, TheLogLineCarriesTheMovesValues) {
    // These fractions are powers of two, exact in binary, so they print without stray digits. The
    // 1500 ms appear as the XML duration PT1.5S.
    const ServiceAnswer move = Move(std::pair{0.5, -0.25}, 0.125, 1500ms);
    EXPECT_EQ(move.line,
              "ContinuousMove profile=profile_main pan=0.5 tilt=-0.25 zoom=0.125 timeout=PT1.5S");
}

TEST_F(OnvifMotion, PresetsAreSetGoneToAndRemoved) {
    ASSERT_EQ(Move(std::pair{0.4, 0.2}, std::nullopt, 10s).httpStatus, 200);
    Step(2);
    ASSERT_EQ(StopAll().httpStatus, 200);
    // With no token given, the camera makes a new preset at the present place and answers with the
    // token it chose.
    const auto token =
        onvif::ReadSetPreset(Ok(onvif::SetPreset(Token(), kPtzProfileToken, "gate", {})));
    ASSERT_TRUE(token.Ok());

    // Elsewhere, then back to the preset at once.
    ASSERT_EQ(Move(std::pair{-1.0, -1.0}, std::nullopt, 10s).httpStatus, 200);
    Step(1);
    // The move has 9 of its 10 s left here, so going to the preset must also end it: the status
    // below is Idle. No step follows, so the jump itself takes no time.
    ASSERT_EQ(Post(onvif::GotoPreset(Token(), kPtzProfileToken, token.Value())).httpStatus, 200);
    onvif::PtzStatus status = Status();
    EXPECT_NEAR(status.panTilt->first, 0.4 * kPanTiltRate * 2, 1e-3);
    EXPECT_NEAR(status.panTilt->second, 0.2 * kPanTiltRate * 2, 1e-3);
    EXPECT_EQ(status.panTiltMove, onvif::MoveStatus::Idle);

    auto presets = onvif::ReadPresets(Ok(onvif::GetPresets(Token(), kPtzProfileToken)));
    ASSERT_TRUE(presets.Ok());
    ASSERT_EQ(presets.Value().size(), 1u);
    EXPECT_EQ(presets.Value()[0].token, token.Value());
    EXPECT_EQ(presets.Value()[0].name, "gate");

    // Overwritten under its token: the same token, the new name and place.
    const auto again = onvif::ReadSetPreset(
        Ok(onvif::SetPreset(Token(), kPtzProfileToken, "yard", token.Value())));
    ASSERT_TRUE(again.Ok());
    EXPECT_EQ(again.Value(), token.Value());

    ASSERT_EQ(Post(onvif::RemovePreset(Token(), kPtzProfileToken, token.Value())).httpStatus, 200);
    presets = onvif::ReadPresets(Ok(onvif::GetPresets(Token(), kPtzProfileToken)));
    ASSERT_TRUE(presets.Ok());
    EXPECT_TRUE(presets.Value().empty());
    // Once removed, the token is as unknown as one never set, and the request is refused.
    EXPECT_EQ(Post(onvif::GotoPreset(Token(), kPtzProfileToken, token.Value())).httpStatus, 400);
}

TEST_F(OnvifMotion, PresetTokensAreReusedOnceFreedAndRunOutAtTheMaximum) {
    // New presets are numbered from 1 upwards as text, so this loop fills each place up to the
    // maximum.
    for (int i = 1; i <= kMaxPresets; ++i) {
        const auto token =
            onvif::ReadSetPreset(Ok(onvif::SetPreset(Token(), kPtzProfileToken, "p", {})));
        ASSERT_TRUE(token.Ok());
        ASSERT_EQ(token.Value(), QString::number(i));
    }
    // With each place taken there is no token left to give; this is answered with 500, where a
    // wrong token gets 400.
    EXPECT_EQ(Post(onvif::SetPreset(Token(), kPtzProfileToken, "p", {})).httpStatus, 500);
    ASSERT_EQ(Post(onvif::RemovePreset(Token(), kPtzProfileToken, "5")).httpStatus, 200);
    const auto token =
        onvif::ReadSetPreset(Ok(onvif::SetPreset(Token(), kPtzProfileToken, "p", {})));
    ASSERT_TRUE(token.Ok());
    // 5 is the only number free at this point, so a camera that merely counted on would answer
    // with another.
    EXPECT_EQ(token.Value(), "5");
}

}  // namespace

TEST_F(OnvifMotion, IgnoreFirstStopAnswersTheFirstStopButMovesOnUntilTheSecond) {
    Configure({kUser, kPassword, false, false, SnapshotMode::Normal, /*ignoreFirstStop=*/true});
    ASSERT_EQ(Move(std::pair{0.5, 0.0}, std::nullopt, 10s).httpStatus, 200);
    const ServiceAnswer first = StopAll();
    EXPECT_TRUE(onvif::ReadEmptyAnswer(first.body, onvif::ns::kPtz, u"StopResponse").Ok());
    EXPECT_TRUE(first.line.contains("ignored")) << first.line.toStdString();
    Step(1);
    EXPECT_EQ(Status().panTiltMove, onvif::MoveStatus::Moving);
    const ServiceAnswer second = StopAll();
    EXPECT_FALSE(second.line.contains("ignored")) << second.line.toStdString();
    Step(1);
    EXPECT_EQ(Status().panTiltMove, onvif::MoveStatus::Idle);
}
