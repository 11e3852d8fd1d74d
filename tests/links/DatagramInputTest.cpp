// What the network reader tells the line monitor: a datagram from a host that is no endpoint
// (dropped), a short one and the bytes a resync skips (both taken as before), each with its
// sender's address and port; and the datagrams the system says it dropped.
#include <gtest/gtest.h>

#include <deque>

#include "links/DatagramInput.h"
#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"

namespace {

constexpr uint32_t kEndpoint = 0x0100007F;  // 127.0.0.1, network byte order
constexpr uint32_t kStranger = 0x0900007F;
constexpr uint16_t kSenderPort = 4001;

// Hands out the datagrams it was given, one a receive.
class QueuedSocket final : public UdpSocket {
public:
    SysResult BindAnyAddress(uint16_t) override { return {}; }
    SysResult Send(const uint8_t*, size_t, uint32_t, uint16_t) override { return {}; }
    SysResult WaitForDatagram(const WakeUp&, WaitEnd&) override { return {}; }
    ReceiveResult ReceiveHead(DatagramHead& head) override {
        if (datagrams.empty()) return ReceiveResult::NothingPending;
        head = datagrams.front();
        datagrams.pop_front();
        return ReceiveResult::Received;
    }
    ReceiveResult Receive(uint8_t*, size_t, DatagramHead&) override {
        return ReceiveResult::Failed;  // the listener reads heads only
    }

    void Add(uint32_t source, std::vector<uint8_t> bytes, uint32_t droppedBySystem = 0) {
        DatagramHead head;
        head.source = source;
        head.sourcePort = kSenderPort;
        head.droppedBySystem = droppedBySystem;
        head.length = bytes.size();
        std::copy_n(bytes.begin(), std::min(bytes.size(), DatagramHead::kKept), head.bytes.begin());
        datagrams.push_back(head);
    }

    std::deque<DatagramHead> datagrams;
};

// The reader of one endpoint's datagrams, telling an open tap.
struct InputRig {
    InputRig() { tap.SetEnabled(true); }
    static EndpointList OneEndpoint() {
        EndpointList endpoints{};
        endpoints[0] = kEndpoint;
        return endpoints;
    }

    QueuedSocket socket;
    LineTap tap;
    DatagramInput input{socket, OneEndpoint(), &tap};
    ReceiveBuffer buffer;
};

struct Row {
    LineVerdict verdict;
    std::vector<uint8_t> bytes;
    uint32_t sender;
    uint32_t length;  // the bytes on the line the row stands for
};

struct Case {
    const char* name;
    uint32_t source;
    std::vector<uint8_t> datagram;
    bool taken;  // into the buffer
    std::vector<Row> rows;
};

class DatagramInputTest : public testing::TestWithParam<Case> {};

TEST_P(DatagramInputTest, TellsTheMonitorWhatItDropsAndTakesAsBefore) {
    const Case& c = GetParam();
    InputRig rig;
    auto& [socket, tap, input, buffer] = rig;

    socket.Add(c.source, c.datagram);
    const Reader::Taken taken = input.Take();
    EXPECT_EQ(taken, c.taken ? Reader::Taken::Input : Reader::Taken::Nothing);
    if (taken == Reader::Taken::Input) input.Append(buffer);

    const LineTapBatch batch = tap.Drain();
    ASSERT_EQ(batch.events.size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
        const LineEvent& event = batch.events[i];
        EXPECT_EQ(event.verdict, c.rows[i].verdict);
        EXPECT_EQ(event.direction, LineDirection::Received);
        EXPECT_EQ(event.link.kind, LineLink::Kind::DatagramSender);
        EXPECT_EQ(event.link.address, c.rows[i].sender);
        EXPECT_EQ(event.link.port, kSenderPort);
        EXPECT_EQ(event.length, c.rows[i].length);
        EXPECT_EQ(std::vector<uint8_t>(event.Bytes().begin(), event.Bytes().end()),
                  c.rows[i].bytes);
    }
}

const std::vector<uint8_t> kStop{0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01};

INSTANTIATE_TEST_SUITE_P(
    Datagrams, DatagramInputTest,
    testing::Values(Case{"AFrameFromAnEndpoint", kEndpoint, kStop, true, {}},
                    Case{"FromAStrangerDropped",
                         kStranger,
                         kStop,
                         false,
                         {{LineVerdict::NotFromEndpoint, kStop, kStranger, 7}}},
                    Case{"ShortStillTaken",
                         kEndpoint,
                         {0xFF, 0x01},
                         true,
                         {{LineVerdict::ShortDatagram, {0xFF, 0x01}, kEndpoint, 2}}},
                    Case{"StrayBytesBeforeASync",
                         kEndpoint,
                         {0x12, 0x34, 0xFF, 0x01, 0x00, 0x00, 0x00},
                         true,
                         {{LineVerdict::StrayBytes, {0x12, 0x34}, kEndpoint, 2}}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The window shows the frames of a datagram from its sender.
TEST(DatagramInput, NotesTheSenderOfWhatItAppends) {
    InputRig rig;
    auto& [socket, tap, input, buffer] = rig;
    socket.Add(kEndpoint, kStop);
    ASSERT_EQ(input.Take(), Reader::Taken::Input);
    input.Append(buffer);
    EXPECT_EQ(buffer.SenderAddress(), kEndpoint);
    EXPECT_EQ(buffer.SenderPort(), kSenderPort);
}

// The system's count grows across datagrams, from any sender: each growth is one row of what it
// grew by, on no sender's name; a datagram with the count unchanged adds none.
TEST(DatagramInput, TellsWhatTheSystemDroppedSinceTheDatagramBefore) {
    InputRig rig;
    auto& [socket, tap, input, buffer] = rig;
    for (const auto& [source, count] : std::vector<std::pair<uint32_t, uint32_t>>{
             {kEndpoint, 0}, {kEndpoint, 5}, {kEndpoint, 5}, {kStranger, 12}}) {
        socket.Add(source, kStop, count);
        if (input.Take() == Reader::Taken::Input) input.Append(buffer);
    }
    std::vector<std::pair<LineVerdict, uint32_t>> rows;
    for (const LineEvent& event : tap.Drain().events) {
        rows.emplace_back(event.verdict, event.systemDropped);
        if (event.verdict == LineVerdict::SystemDropped) {
            EXPECT_EQ(event.link.kind, LineLink::Kind::None);
        }
    }
    const std::vector<std::pair<LineVerdict, uint32_t>> expected{{LineVerdict::SystemDropped, 5},
                                                                 {LineVerdict::SystemDropped, 7},
                                                                 {LineVerdict::NotFromEndpoint, 0}};
    EXPECT_EQ(rows, expected);
}

}  // namespace
