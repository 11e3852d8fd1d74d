// Cameras that fall short as real domes do: one that ignores its first stop while it moves (and
// still answers the position query, so a controller can see it), and one whose watchdog ends a
// drive that no frame renewed in time. Time is a manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "CameraTable.h"
#include "ManualClock.h"
#include "protocol/Commands.h"

using namespace std::chrono_literals;

namespace {

struct QuirkyCameras {
    explicit QuirkyCameras(CameraQuirks quirks) : table(clock, quirks) {}

    std::string Send(const PelcoFrame& frame) { return table.Apply(frame); }
    void Wait(double seconds) { clock.Advance(std::chrono::duration<double>(seconds)); }
    // The pan answer to a position query, in hundredths of a degree.
    int Pan() {
        const PelcoFrame query = MakeFrame(1, 0, 0x51, 0, 0);
        Send(query);
        const auto answer = table.Answer(query);
        EXPECT_TRUE(answer);
        return answer ? answer->data1 * 256 + answer->data2 : -1;
    }

    ManualClock clock;
    CameraTable table;
};

// Pan right at speed byte 9: 10 degrees a second.
const PelcoFrame kPanRight = MakeFrame(1, 0, 0x02, 9, 0);

TEST(CamsimQuirks, TheFirstStopWhileMovingIsIgnoredAndTheQueryShowsTheCameraMoving) {
    QuirkyCameras cameras({.ignoreFirstStop = true});
    cameras.Send(kPanRight);
    cameras.Wait(1);
    EXPECT_EQ(cameras.Send(StopFrame(1)), "addr 1 stop (ignored: ignore-first-stop)");
    const int first = cameras.Pan();
    cameras.Wait(0.5);
    const int second = cameras.Pan();
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(second, 1500);
    EXPECT_EQ(cameras.Send(StopFrame(1)), "addr 1 stop");
    cameras.Wait(1);
    EXPECT_EQ(cameras.Pan(), 1500);
    // Only the first: the next motion stops at its first stop.
    cameras.Send(kPanRight);
    cameras.Send(StopFrame(1));
    EXPECT_TRUE(cameras.table.Text().starts_with("state addr 1: stopped,"));
}

TEST(CamsimQuirks, WithoutTheQuirkTheFirstStopStops) {
    QuirkyCameras cameras({});
    cameras.Send(kPanRight);
    cameras.Wait(1);
    EXPECT_EQ(cameras.Send(StopFrame(1)), "addr 1 stop");
    cameras.Wait(1);
    EXPECT_EQ(cameras.Pan(), 1000);
}

TEST(CamsimQuirks, TheWatchdogEndsADriveNoFrameRenewedWhereItGotThen) {
    QuirkyCameras cameras({.watchdog = 15s});
    cameras.Send(kPanRight);
    cameras.Wait(14.9);
    EXPECT_TRUE(cameras.table.Text().starts_with("state addr 1: pan right speed 9,"));
    cameras.Wait(5.1);
    EXPECT_EQ(cameras.table.Text(),
              "state addr 1: stopped, AUX all off, scan/pan off, stopped by the watchdog, "
              "frames 1");
    // It moved for the watchdog's 15 s only: 150 degrees.
    EXPECT_EQ(cameras.Pan(), 15000);
}

TEST(CamsimQuirks, EachFrameRestartsTheWatchdog) {
    QuirkyCameras cameras({.watchdog = 15s});
    cameras.Send(kPanRight);
    for (int renewal = 0; renewal < 4; ++renewal) {
        cameras.Wait(5);
        cameras.Send(kPanRight);
    }
    cameras.Wait(5);
    EXPECT_TRUE(cameras.table.Text().starts_with("state addr 1: pan right speed 9,"));
    EXPECT_EQ(cameras.Pan(), 25000);
}

}  // namespace
