// The panel's look whether a Pelco stop stuck, against the simulated camera: the hold's frames go
// into the simulator's table, its position answers come back, and the simulator's clock and the
// hold's waits are stepped by hand together.
#include <gtest/gtest.h>

#include <vector>

#include "CameraTable.h"
#include "ManualClock.h"
#include "protocol/Commands.h"
#include "protocol/PelcoHold.h"
#include "support/KeptTimers.h"

namespace {

struct SimulatedHold {
    explicit SimulatedHold(CameraQuirks quirks, HoldSettings settings)
        : table(clock, quirks),
          hold(settings, timers.Factory(), [this](const PelcoFrame& frame, HoldSend why) {
              lines.push_back(table.Apply(frame));
              if (why == HoldSend::StopAgain) ++stopsAgain;
              if (const auto answer = table.Answer(frame)) hold.Answered(*answer);
          }) {}

    // Half a second on the camera's clock and the hold's look.
    void HalfASecond() {
        clock.Advance(std::chrono::milliseconds(500));
        timers.made.at(1)->Fire();
    }
    bool Stopped() const { return table.Text().starts_with("state addr 1: stopped,"); }

    ManualClock clock;
    CameraTable table;
    KeptTimers timers;
    std::vector<std::string> lines;
    int stopsAgain = 0;
    PelcoHold hold;
};

const PelcoFrame kPanRight = MotionFrame(Motion::PanRight, 1, 49);

}  // namespace

TEST(PelcoStopCheck, ACameraThatKeepsMovingAfterTheFirstStopIsStoppedAgainThenByZeroSpeed) {
    SimulatedHold camera({.ignoreFirstStop = true}, {.checkStop = true});
    camera.hold.Started(kPanRight);
    camera.clock.Advance(std::chrono::seconds(1));
    camera.hold.Stopped(1);
    EXPECT_FALSE(camera.Stopped());
    camera.HalfASecond();
    camera.HalfASecond();
    EXPECT_EQ(camera.stopsAgain, 2);
    EXPECT_EQ(camera.lines.at(camera.lines.size() - 2), "addr 1 stop");
    EXPECT_EQ(camera.lines.back(), "addr 1 pan right speed 0");
    // At rest, whatever the clock does now.
    const int frames = camera.table.Find(1)->frames;
    camera.clock.Advance(std::chrono::seconds(5));
    EXPECT_TRUE(camera.table.Text().find("pan right speed 0") != std::string::npos);
    const auto query = PositionQueries(1)[0];
    const std::string before = camera.table.Apply(query);
    camera.clock.Advance(std::chrono::seconds(5));
    EXPECT_EQ(camera.table.Apply(query), before);
    EXPECT_EQ(camera.table.Find(1)->frames, frames + 2);
}

TEST(PelcoStopCheck, ACameraThatStopsAtOnceGetsNoSecondStop) {
    SimulatedHold camera({}, {.checkStop = true});
    camera.hold.Started(kPanRight);
    camera.clock.Advance(std::chrono::seconds(1));
    camera.hold.Stopped(1);
    camera.HalfASecond();
    camera.HalfASecond();
    EXPECT_EQ(camera.stopsAgain, 0);
    EXPECT_TRUE(camera.Stopped());
}
