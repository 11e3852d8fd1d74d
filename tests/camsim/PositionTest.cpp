// The simulated camera's position: how motions move it over the injected time, and the
// Pelco D position queries that read it back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "CommandBits.h"
#include "ManualClock.h"
#include "Monitor.h"
#include "protocol/Commands.h"
#include "protocol/PelcoP.h"
#include "support/HexText.h"

namespace {

using namespace CommandBit;
constexpr uint8_t kTurbo = kTurboSpeed;

// In these frames the first data byte is the pan speed and the second the tilt speed. The axis a
// helper does not move gets speed 0.
PelcoFrame Pan(uint8_t direction, uint8_t speed, uint8_t address = 1) {
    return MakeFrame(address, 0, direction, speed, 0);
}
PelcoFrame Tilt(uint8_t direction, uint8_t speed, uint8_t address = 1) {
    return MakeFrame(address, 0, direction, 0, speed);
}
// A position query has only its code in the second command byte; the first command byte and both
// data bytes are zero, or the camera does not take it for a query.
PelcoFrame Query(uint8_t code, uint8_t address = 1) { return MakeFrame(address, 0, code, 0, 0); }
const PelcoFrame kQueryPan = Query(0x51);
const PelcoFrame kQueryTilt = Query(0x53);
const PelcoFrame kQueryZoom = Query(0x55);

// A frame sent, then the time it is left to run before the next one.
struct Step {
    PelcoFrame frame;
    // Time passes only after the frame is sent. With 0 the next frame follows at the same instant.
    double seconds = 0;
};

// One simulated camera line on a clock that moves only when a test advances it, so positions come
// out exact. The clock is declared before the monitor because the monitor is built on it and reads
// it through its whole life.
struct PositionFixture {
    ManualClock clock;
    Monitor monitor{{}, clock};

    // Pushes the whole frame as source "s" and takes the one outcome it gives. Without an outcome
    // the test is marked failed, but an empty one is returned so that the caller can go on.
    Outcome Send(const PelcoFrame& frame) {
        const auto bytes = frame.Bytes();
        monitor.Push("s", bytes);
        std::optional<Outcome> outcome = monitor.Next("s");
        EXPECT_TRUE(outcome);
        return outcome.value_or(Outcome{});
    }
    // Nothing stops the camera at the end: the last motion is still on when this returns, and any
    // later advance of the clock carries it further. Reading positions afterwards moves nothing,
    // since Read leaves the clock alone.
    void Run(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            Send(step.frame);
            clock.Advance(std::chrono::duration<double>(step.seconds));
        }
    }
    // The value of the answer to a query, checked to come from the queried address with
    // the answer code that belongs to the query.
    int Read(const PelcoFrame& query) {
        // ASSERT macros need a function that returns void, so a missing answer is recorded with
        // ADD_FAILURE and -1 is returned, a value that two data bytes cannot make.
        const Outcome outcome = Send(query);
        if (!outcome.answer) {
            ADD_FAILURE() << "no answer to " << HexText(query) << ": " << outcome.line;
            return -1;
        }
        EXPECT_EQ(outcome.answer->address, query.address);
        // The answer code is the query code plus 8: 0x51 gives 0x59, 0x53 gives 0x5B and 0x55
        // gives 0x5D.
        EXPECT_EQ(outcome.answer->command2, query.command2 + 8);
        // The high byte comes first: 1F 40 is 31 * 256 + 64 = 8000, in hundredths of a degree for
        // pan and tilt.
        return outcome.answer->data1 * 256 + outcome.answer->data2;
    }
};

struct QueryRow {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<Step> before;
    PelcoFrame query;
    const char* answer;
    const char* line;
};

class PositionQueries : public ::testing::TestWithParam<QueryRow> {};

TEST_P(PositionQueries, AreAnsweredWithOneFrameAndSaidInTheLine) {
    PositionFixture camera;
    camera.Run(GetParam().before);
    const Outcome outcome = camera.Send(GetParam().query);
    ASSERT_TRUE(outcome.answer);
    EXPECT_EQ(HexText(*outcome.answer), GetParam().answer);
    EXPECT_EQ(outcome.line, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PositionQueries,
    ::testing::Values(
        QueryRow{"PanAtHome",
                 {},
                 kQueryPan,
                 "FF 01 00 59 00 00 5A",
                 "addr 1 query pan position, answer 0 (0.00 deg)"},
        QueryRow{"PanAfterARun",
                 {{Pan(kPanRight, 0x1F), 2.5}},
                 kQueryPan,
                 "FF 01 00 59 1F 40 B9",
                 "addr 1 query pan position, answer 8000 (80.00 deg)"},
        QueryRow{"TiltBelow",
                 {{Tilt(kTiltDown, 0x1F), 1}},
                 kQueryTilt,
                 "FF 01 00 5B 0C 80 E8",
                 "addr 1 query tilt position, answer 3200 (32.00 deg below the horizon)"},
        QueryRow{"TiltAbove",
                 {{Tilt(kTiltUp, kTurbo), 3}},
                 kQueryTilt,
                 "FF 01 00 5B 8A AC 92",
                 "addr 1 query tilt position, answer 35500 (5.00 deg above the horizon)"},
        QueryRow{"Zoom",
                 {{MotionFrame(Motion::ZoomTele, 1, 49), 2}},
                 kQueryZoom,
                 "FF 01 00 5D 66 66 2A",
                 "addr 1 query zoom position, answer 26214"},
        QueryRow{"AnotherAddress",
                 {{Pan(kPanRight, 0x3F, 64), 1.5}},
                 Query(0x51, 64),
                 "FF 40 00 59 25 80 3E",
                 "addr 64 query pan position, answer 9600 (96.00 deg)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PositionQueryFrames, OnlyTheExactQueryIsAnsweredAndOnlyInPelcoD) {
    PositionFixture camera;
    // One nonzero data byte is enough to make this an ordinary extended command. The next two
    // frames fail on a nonzero first command byte and on a code that is not one of the three
    // queries.
    const Outcome withData = camera.Send(MakeFrame(1, 0, 0x51, 0, 1));
    EXPECT_FALSE(withData.answer);
    EXPECT_EQ(withData.line, "addr 1 extended 0x51 data 00 01");
    EXPECT_FALSE(camera.Send(MakeFrame(1, 0x10, 0x53, 0, 0)).answer);
    EXPECT_FALSE(camera.Send(MakeFrame(1, 0, 0x57, 0, 0)).answer);

    // Pelco P counts addresses from 0, so Pelco D address 1 becomes "P addr 0". The outcome still
    // has a reply address, so other replies can be sent to it, but it carries no position answer.
    const WireFrame pQuery = ToPelcoP(kQueryPan);
    camera.monitor.Push("s", pQuery.Bytes());
    const std::optional<Outcome> p = camera.monitor.Next("s");
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->answer);
    EXPECT_TRUE(p->replyAddress);
    EXPECT_EQ(p->line, "P addr 0 query pan position (not answered in Pelco P)");
}

// Pan speeds: none at 0x00 (the protocol's stop speed), speed + 1 degrees a second up to 0x3F,
// 100 in turbo; right adds, left takes away and wraps below 0; a run past 360 degrees wraps too.
TEST(PositionMotion, PanMovesAtTheRateOfItsSpeedByteAndWrapsAt360) {
    struct Row {
        PelcoFrame motion;
        double seconds;
        int pan;
    };
    // Examples: right at 0x3F for 6 s is 384 degrees, which wraps to 24.00; left in turbo for 4 s
    // is -400, which wraps to 320.00. With the left and right bits both set the camera stays where
    // it is.
    const Row rows[] = {
        {Pan(kPanRight, 0x00), 3, 0},       {Pan(kPanRight, 0x01), 3, 600},
        {Pan(kPanRight, 0x1F), 1, 3200},    {Pan(kPanRight, 0x3F), 1, 6400},
        {Pan(kPanRight, kTurbo), 1, 10000}, {Pan(kPanRight, 0x3F), 6, 2400},
        {Pan(kPanLeft, 0x1F), 1, 32800},    {Pan(kPanLeft, 0x3F), 0.5, 32800},
        {Pan(kPanLeft, kTurbo), 4, 32000},  {Pan(kPanLeft | kPanRight, 0x3F), 2, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(HexText(row.motion));
        // A new camera for each row, so that every run starts from pan 0.
        PositionFixture camera;
        camera.Run({{row.motion, row.seconds}});
        EXPECT_EQ(camera.Read(kQueryPan), row.pan);
    }
}

TEST(PositionMotion, ADiagonalMovesBothAxesEachAtItsOwnSpeed) {
    PositionFixture camera;
    // Pan goes left 64 * 2 = 128 degrees and tilt goes down 32 * 2 = 64 degrees. Swapped speed
    // bytes would show as 64 and 128.
    camera.Run({{MakeFrame(1, 0, kPanLeft | kTiltDown, 0x3F, 0x1F), 2}});
    EXPECT_EQ(camera.Read(kQueryPan), 36000 - 12800);
    EXPECT_EQ(camera.Read(kQueryTilt), 6400);
    EXPECT_EQ(camera.Read(kQueryZoom), 0);
}

// Queries in between advance the position in small steps; they add up to the same place.
TEST(PositionMotion, ManyShortStepsAddUpToOneLongOne) {
    PositionFixture stepped;
    stepped.Send(Pan(kPanRight, 0x05));
    for (int i = 0; i < 1000; ++i) {
        // Each step is 6 * 0.0017 = 0.0102 degrees, or 1.02 units of the answer. If the position
        // were rounded to whole units at each query, the thousand steps would end at 1000 and not
        // at 1020.
        stepped.clock.Advance(std::chrono::microseconds(1700));
        stepped.Read(kQueryPan);
    }
    EXPECT_EQ(stepped.Read(kQueryPan), 1020);  // 6 degrees a second for 1.7 s
}

TEST(PositionMotion, TiltStopsAtFiveDegreesAboveAndStraightDown) {
    PositionFixture camera;
    // Two seconds of turbo would be 200 degrees; tilt is held at 90.00 going down and at 5.00
    // above the horizon going up.
    camera.Run({{Tilt(kTiltDown, kTurbo), 2}});
    EXPECT_EQ(camera.Read(kQueryTilt), 9000);
    camera.Run({{Tilt(kTiltUp, kTurbo), 2}});
    EXPECT_EQ(camera.Read(kQueryTilt), 35500);
    // From the top it comes back down at once, not after working off an overrun.
    camera.Run({{Tilt(kTiltDown, 0x1F), 1}});
    // 32 degrees down from 5 above the horizon is 27.00 below it.
    EXPECT_EQ(camera.Read(kQueryTilt), 2700);
}

TEST(PositionMotion, ZoomRunsTeleUpAndWideDownWithinItsRange) {
    PositionFixture camera;
    // Zoom gains 13107 a second, a fifth of 65535. The speed argument makes no difference: the
    // query table gets the same rate with 49 as this test does with 1.
    camera.Run({{MotionFrame(Motion::ZoomTele, 1, 1), 1}});
    EXPECT_EQ(camera.Read(kQueryZoom), 13107);
    camera.Run({{MotionFrame(Motion::ZoomTele, 1, 1), 10}});
    EXPECT_EQ(camera.Read(kQueryZoom), 65535);
    camera.Run({{MotionFrame(Motion::ZoomWide, 1, 1), 2}});
    // Two seconds of wide take 2 * 13107 off the upper end, which shows that the 10 s of tele left
    // no overrun behind.
    EXPECT_EQ(camera.Read(kQueryZoom), 65535 - 26214);
    camera.Run({{MotionFrame(Motion::ZoomWide, 1, 1), 10}});
    EXPECT_EQ(camera.Read(kQueryZoom), 0);
    EXPECT_EQ(camera.Read(kQueryPan), 0);
    EXPECT_EQ(camera.Read(kQueryTilt), 0);
}

TEST(PositionMotion, TheStopAndTheNextCommandEndTheMotionWhereItGot) {
    PositionFixture camera;
    // The five seconds after the stop must add nothing to the 32 degrees of the first second.
    camera.Run({{Pan(kPanRight, 0x1F), 1}, {StopFrame(1), 5}});
    EXPECT_EQ(camera.Read(kQueryPan), 3200);
    camera.Run({{Pan(kPanRight, 0x1F), 1}, {MotionFrame(Motion::ZoomTele, 1, 1), 1}});
    // The zoom frame carries no pan bit, so it ends the pan: the second run adds one second of
    // movement, not two.
    EXPECT_EQ(camera.Read(kQueryPan), 6400);
    EXPECT_EQ(camera.Read(kQueryZoom), 13107);
    // Frames that are not motion commands leave the motion running.
    camera.Run({{Pan(kPanRight, 0x1F), 1}, {BuildAction(Action::AuxOn, 1, 2).first, 1}});
    // From 6400, one second before the AUX frame and one after it add 3200 each.
    EXPECT_EQ(camera.Read(kQueryPan), 12800);
}

TEST(PositionMotion, CamerasMoveApartByAddressAndProtocol) {
    PositionFixture camera;
    // The first motion gets 0 seconds, so both cameras start together and run through the same
    // second.
    camera.Run({{Pan(kPanRight, 0x1F, 1), 0}, {Pan(kPanLeft, 0x1F, 2), 1}});
    // Device 2 in Pelco P is "P addr 1", a camera apart from Pelco D's address 1.
    const WireFrame pMotion = ToPelcoP(Pan(kPanRight, 0x3F, 2));
    camera.monitor.Push("s", pMotion.Bytes());
    ASSERT_TRUE(camera.monitor.Next("s"));
    camera.clock.Advance(std::chrono::seconds(1));
    // Both Pelco D cameras ran for two seconds at 32 degrees a second. If the Pelco P motion had
    // reached address 1, its pan would read 3200 + 6400 = 9600.
    EXPECT_EQ(camera.Read(Query(0x51, 1)), 6400);
    EXPECT_EQ(camera.Read(Query(0x51, 2)), 36000 - 6400);
}

TEST(PositionPresets, GoingToAStoredPresetReturnsThereAndEndsTheMotion) {
    PositionFixture camera;
    // The preset is stored at pan 32.00, tilt 32.00 and zoom 13107. The diagonal then takes the
    // camera away, and the 3 s after the recall would show a motion that was still on.
    camera.Run({{Pan(kPanRight, 0x1F), 1},
                {Tilt(kTiltDown, 0x1F), 1},
                {MotionFrame(Motion::ZoomTele, 1, 1), 1},
                {StopFrame(1), 0},
                {BuildAction(Action::SetPreset, 1, 16).first, 0},
                {MakeFrame(1, 0, kPanLeft | kTiltUp, kTurbo, kTurbo), 1},
                {BuildAction(Action::GoToPreset, 1, 16).first, 3}});
    EXPECT_EQ(camera.Read(kQueryPan), 3200);
    EXPECT_EQ(camera.Read(kQueryTilt), 3200);
    EXPECT_EQ(camera.Read(kQueryZoom), 13107);
    EXPECT_TRUE(StateWords(*camera.monitor.Table().Find(1)).starts_with("stopped,"));
}

TEST(PositionPresets, APresetNeverSetOrClearedLeavesTheCameraGoing) {
    PositionFixture camera;
    // Preset 5 is stored at home and cleared again; if it were still there, going to it would put
    // pan back to 0 and end the motion. All three seconds therefore count: 3 * 32 = 96 degrees.
    camera.Run({{BuildAction(Action::SetPreset, 1, 5).first, 0},
                {BuildAction(Action::ClearPreset, 1, 5).first, 0},
                {Pan(kPanRight, 0x1F), 1},
                {BuildAction(Action::GoToPreset, 1, 5).first, 1},
                {BuildAction(Action::GoToPreset, 1, 6).first, 1}});
    EXPECT_EQ(camera.Read(kQueryPan), 9600);
}

TEST(PositionPresets, EachAddressKeepsItsOwnPresets) {
    PositionFixture camera;
    // Both addresses store preset 1, camera 1 at 32.00 degrees and camera 2 at its home. Recalling
    // it on camera 2 must leave camera 1 at 64.00.
    camera.Run({{Pan(kPanRight, 0x1F, 1), 1},
                {BuildAction(Action::SetPreset, 1, 1).first, 0},
                {BuildAction(Action::SetPreset, 2, 1).first, 0},
                {Pan(kPanRight, 0x1F, 1), 1},
                {BuildAction(Action::GoToPreset, 2, 1).first, 0}});
    EXPECT_EQ(camera.Read(Query(0x51, 1)), 6400);
    EXPECT_EQ(camera.Read(Query(0x51, 2)), 0);
    camera.Send(BuildAction(Action::GoToPreset, 1, 1).first);
    // No time passes between the recall and this query: a preset is reached at once.
    EXPECT_EQ(camera.Read(Query(0x51, 1)), 3200);
}

}  // namespace
