// What the serial reader tells the line monitor: the bytes it skips while looking for the start
// of a frame, by the dialect chosen, with how many there were; the buffer is aligned as before.
#include <gtest/gtest.h>

#include <vector>

#include "links/SerialInput.h"
#include "links/SerialPort.h"
#include "protocol/LineTap.h"

namespace {

using Bytes = std::vector<uint8_t>;

// A port whose one read hands out the bytes it was given.
class PendingBytesPort final : public SerialPort {
public:
    explicit PendingBytesPort(Bytes pending) : pending_(std::move(pending)) {}
    SysResult Configure(int32_t) override { return {}; }
    SysResult ClearRts() override { return {}; }
    SysResult SetRts() override { return {}; }
    SysResult Write(const uint8_t*, size_t n, size_t& written) override {
        written = n;
        return {};
    }
    SysResult Drain(std::chrono::milliseconds) override { return {}; }
    SysResult DiscardOutput() override { return {}; }
    SysResult WaitInput(const WakeUp&, std::chrono::milliseconds, WaitEnd& end) override {
        end = WaitEnd::Input;
        return {};
    }
    SysResult Read(uint8_t* bytes, size_t capacity, size_t& got) override {
        got = std::min(capacity, pending_.size());
        std::copy_n(pending_.begin(), got, bytes);
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(got));
        return {};
    }
    SysResult Close() override { return {}; }

private:
    Bytes pending_;
};

Bytes Concat(Bytes head, const Bytes& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

const Bytes kStopD{0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01};
const Bytes kStopP{0xA0, 0x00, 0x00, 0x00, 0x00, 0x00, 0xAF, 0x0F};
// More than a row holds, so the count has to come from elsewhere than the bytes kept.
const Bytes kNoise{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,
                   0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0x11, 0x12, 0x13, 0x14};

struct Case {
    const char* name;
    FrameProtocol protocol;
    Bytes line;
    size_t skipped;  // 0: no row
    Bytes frame;     // what the buffer holds after
};

class SerialInputTest : public testing::TestWithParam<Case> {};

TEST_P(SerialInputTest, TellsTheSkippedBytesAndAlignsAsBefore) {
    const Case& c = GetParam();
    PendingBytesPort port(c.line);
    LineTap tap;
    tap.SetEnabled(true);
    SerialInput input(port, c.protocol, &tap, 5);
    ReceiveBuffer buffer;

    ASSERT_EQ(input.Take(), Reader::Taken::Input);
    EXPECT_TRUE(input.Append(buffer));
    EXPECT_EQ(Bytes(buffer.Data(), buffer.Data() + buffer.Count()), c.frame);

    const std::vector<LineEvent> rows = tap.Drain().events;
    ASSERT_EQ(rows.size(), c.skipped == 0 ? 0u : 1u);
    if (c.skipped == 0) return;
    const LineEvent& row = rows[0];
    EXPECT_EQ(row.verdict, LineVerdict::StrayBytes);
    EXPECT_EQ(row.direction, LineDirection::Received);
    EXPECT_EQ(row.protocol, c.protocol);
    EXPECT_EQ(row.link, LineLink::Serial(5));
    EXPECT_EQ(row.length, c.skipped);
    const size_t kept = std::min(c.skipped, LineEvent::kMaxBytes);
    EXPECT_EQ(Bytes(row.Bytes().begin(), row.Bytes().end()),
              Bytes(c.line.begin(), c.line.begin() + static_cast<std::ptrdiff_t>(kept)));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SerialInputTest,
    testing::Values(
        Case{"PelcoDFrameAlone", FrameProtocol::PelcoD, kStopD, 0, kStopD},
        Case{"PelcoDAfterNoise", FrameProtocol::PelcoD, Concat(kNoise, kStopD), 20, kStopD},
        Case{"PelcoPAfterNoise", FrameProtocol::PelcoP, Concat({0x55, 0xA0}, kStopP), 2, kStopP}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Closed, the monitor costs the reader nothing and the line is framed the same.
TEST(SerialInput, WithTheTapOffNothingIsQueued) {
    PendingBytesPort port(Concat(kNoise, kStopD));
    LineTap tap;
    SerialInput input(port, FrameProtocol::PelcoD, &tap, 5);
    ReceiveBuffer buffer;
    ASSERT_EQ(input.Take(), Reader::Taken::Input);
    EXPECT_TRUE(input.Append(buffer));
    EXPECT_EQ(Bytes(buffer.Data(), buffer.Data() + buffer.Count()), kStopD);
    tap.SetEnabled(true);
    EXPECT_TRUE(tap.Drain().events.empty());
}

}  // namespace
