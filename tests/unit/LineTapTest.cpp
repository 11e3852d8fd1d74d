// The line monitor's tap: nothing queued while it is off, a full ring drops and counts, and
// several pushing threads against one drainer lose, repeat and reorder nothing.
#include <gtest/gtest.h>

#include <array>
#include <thread>
#include <vector>

#include "protocol/LineTap.h"
#include "support/HexText.h"

namespace {

constexpr LineEvent::Time kStamp{std::chrono::milliseconds{1'700'000'000'123}};
// Handed to the taps in place of a real clock, so that a row's stamp can be compared exactly.
LineEvent::Time FixedClock() { return kStamp; }

const LineLink kCom3 = LineLink::Serial(3);
const LineLink kEndpoint = LineLink::Endpoint(0x0100007F, 4001);

// A row whose bytes say who pushed it and its number in that pusher's sequence.
void PushNumbered(LineTap& tap, uint8_t pusher, uint32_t number) {
    // The number goes high byte first: 19,999 is 0x4E1F and becomes 00 00 4E 1F. NumberOf reads
    // the same layout back, so the two must change together.
    const std::array<uint8_t, 5> bytes{
        pusher, static_cast<uint8_t>(number >> 24), static_cast<uint8_t>(number >> 16),
        static_cast<uint8_t>(number >> 8), static_cast<uint8_t>(number)};
    tap.Push(LineDirection::Sent, FrameProtocol::PelcoD, kCom3, bytes);
}

uint32_t NumberOf(const LineEvent& event) {
    // Each byte is widened before its shift; left to promote to int, a top byte of 0x80 or more
    // shifted by 24 would run into the sign bit.
    return uint32_t{event.bytes[1]} << 24 | uint32_t{event.bytes[2]} << 16 |
           uint32_t{event.bytes[3]} << 8 | event.bytes[4];
}

std::vector<uint32_t> Numbers(const LineTapBatch& batch) {
    std::vector<uint32_t> numbers;
    for (const LineEvent& event : batch.events) numbers.push_back(NumberOf(event));
    return numbers;
}

}  // namespace

TEST(LineTap, QueuesNothingWhileOff) {
    LineTap tap(8, &FixedClock);
    std::vector<std::thread> pushers;
    for (uint8_t p = 0; p < 3; ++p) {
        // The pusher number is captured by value because the loop goes on changing it while the
        // thread runs.
        pushers.emplace_back([&tap, p] {
            for (uint32_t n = 0; n < 1000; ++n) PushNumbered(tap, p, n);
        });
    }
    for (std::thread& pusher : pushers) pusher.join();
    tap.PushSystemDropped(FrameProtocol::PelcoD, kEndpoint, 5);

    // Draining after the joins means all 3,000 pushes are over. They far exceed the 8 slots, so a
    // tap that looked for room before looking at the switch would report drops here.
    const LineTapBatch whileOff = tap.Drain();
    EXPECT_TRUE(whileOff.events.empty());
    EXPECT_EQ(whileOff.dropped, 0u);  // not even counted as dropped
    tap.SetEnabled(true);
    EXPECT_TRUE(tap.Drain().events.empty());  // nor shown once the monitor opens
}

TEST(LineTap, KeepsTheRowAsPushedAndStampsIt) {
    LineTap tap(8, &FixedClock);
    tap.SetEnabled(true);
    const auto frame = HexBytes("FF 05 00 04 1F 00 28");
    tap.Push(LineDirection::ReceivedRelayed, FrameProtocol::PelcoD, kCom3, frame,
             LineVerdict::Frame, kEndpoint);
    // These are 26 bytes, two more than a row keeps, so size and length must differ: size counts
    // the bytes stored, length the bytes pushed. For the 7-byte frame above both are 7.
    const auto stray =
        HexBytes("01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A");
    tap.Push(LineDirection::Received, FrameProtocol::PelcoP, kCom3, stray, LineVerdict::StrayBytes);
    tap.PushSystemDropped(FrameProtocol::PelcoD, kEndpoint, 17);

    const LineTapBatch batch = tap.Drain();
    ASSERT_EQ(batch.events.size(), 3u);
    const LineEvent& relayed = batch.events[0];
    EXPECT_EQ(relayed.time, kStamp);
    EXPECT_EQ(relayed.direction, LineDirection::ReceivedRelayed);
    EXPECT_EQ(relayed.link, kCom3);
    EXPECT_EQ(relayed.relayedTo, kEndpoint);
    EXPECT_EQ(HexText(relayed.bytes.data(), relayed.size), "FF 05 00 04 1F 00 28");
    EXPECT_EQ(relayed.length, 7u);

    const LineEvent& skipped = batch.events[1];  // the first 24 bytes kept, the length whole
    EXPECT_EQ(skipped.verdict, LineVerdict::StrayBytes);
    EXPECT_EQ(skipped.protocol, FrameProtocol::PelcoP);
    EXPECT_EQ(HexText(skipped.bytes.data(), skipped.size),
              "01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18");
    EXPECT_EQ(skipped.length, 26u);

    // A system drop travels as a row of its own, in order with the others, with its count in
    // systemDropped and no bytes.
    const LineEvent& lost = batch.events[2];
    EXPECT_EQ(lost.verdict, LineVerdict::SystemDropped);
    EXPECT_EQ(lost.systemDropped, 17u);
    EXPECT_EQ(lost.link, kEndpoint);
    EXPECT_EQ(lost.size, 0u);
}

TEST(LineTap, AFullRingDropsAndCountsThenTakesRowsAgain) {
    LineTap tap(3, &FixedClock);  // rounded up to 4
    ASSERT_EQ(tap.Capacity(), 4u);
    tap.SetEnabled(true);
    // Rows 0 to 3 fill the four slots, and 4 and 5 find no room. The newest rows are the ones
    // lost; nothing already queued is overwritten.
    for (uint32_t n = 0; n < 6; ++n) PushNumbered(tap, 0, n);

    LineTapBatch batch = tap.Drain();
    EXPECT_EQ(Numbers(batch), (std::vector<uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(batch.dropped, 2u);

    // Round the ring several laps: each slot is handed back to the pushers after a drain.
    for (uint32_t lap = 0; lap < 5; ++lap) {
        // Three rows a lap do not divide evenly into four slots, so the laps do not line up with
        // the ring. Numbers start at 10 times the lap (20, 21, 22 in lap 2), which makes a row
        // left from an earlier lap stand out.
        for (uint32_t n = 0; n < 3; ++n) PushNumbered(tap, 0, 10 * lap + n);
        batch = tap.Drain();
        EXPECT_EQ(Numbers(batch), (std::vector<uint32_t>{10 * lap, 10 * lap + 1, 10 * lap + 2}));
        // The two drops reported by the first drain must not be reported again.
        EXPECT_EQ(batch.dropped, 0u);
    }
}

TEST(LineTap, SwitchingOffThrowsAwayWhatIsQueued) {
    LineTap tap(4, &FixedClock);
    tap.SetEnabled(true);
    for (uint32_t n = 0; n < 6; ++n) PushNumbered(tap, 0, n);
    // At this point four rows are queued and two drops counted. Switching back on is needed to
    // show that neither comes back; the test sees the effect of the pair of calls.
    tap.SetEnabled(false);
    tap.SetEnabled(true);
    const LineTapBatch batch = tap.Drain();
    EXPECT_TRUE(batch.events.empty());
    EXPECT_EQ(batch.dropped, 0u);
}

// Pushers race each other and the drainer on a small ring: every row is either drained once,
// in its pusher's order, or counted as dropped.
TEST(LineTap, ManyPushersOneDrainerLoseNothingUncounted) {
    constexpr uint8_t kPushers = 4;
    constexpr uint32_t kRows = 20'000;
    LineTap tap(64, &FixedClock);
    tap.SetEnabled(true);

    std::vector<std::thread> pushers;
    for (uint8_t p = 0; p < kPushers; ++p) {
        pushers.emplace_back([&tap, p] {
            for (uint32_t n = 0; n < kRows; ++n) PushNumbered(tap, p, n);
        });
    }

    std::array<std::vector<uint32_t>, kPushers> seen;
    uint64_t received = 0;
    uint64_t dropped = 0;
    // Every row ends up in one of the two counts, so the loop ends at 4 x 20,000 = 80,000. A row
    // lost without being counted would show as a test that never finishes, not as a failed check.
    while (received + dropped < uint64_t{kPushers} * kRows) {
        const LineTapBatch batch = tap.Drain();
        dropped += batch.dropped;
        for (const LineEvent& event : batch.events) {
            // Checked before the byte is used as an index into seen; a torn row could carry any
            // value there.
            ASSERT_LT(event.bytes[0], kPushers);
            seen[event.bytes[0]].push_back(NumberOf(event));
            ++received;
        }
        if (batch.events.empty()) std::this_thread::yield();
    }
    for (std::thread& pusher : pushers) pusher.join();

    // The loop also ends if the sum overshoots, so equality is what catches a row counted twice.
    EXPECT_EQ(received + dropped, uint64_t{kPushers} * kRows);
    // Without this, a tap that dropped everything would pass.
    EXPECT_GT(received, 0u);
    for (const std::vector<uint32_t>& numbers : seen) {
        for (size_t i = 1; i < numbers.size(); ++i) {
            // Gaps are allowed, since dropped rows leave them. An equal number means a repeat, a
            // smaller one a reordering.
            ASSERT_LT(numbers[i - 1], numbers[i]) << "a row repeated or out of order";
        }
    }
    const LineTapBatch after = tap.Drain();
    EXPECT_TRUE(after.events.empty());
    EXPECT_EQ(after.dropped, 0u);
}
