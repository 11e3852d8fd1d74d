/*
 * Feeds raw device bytes through the receive path and checks what comes out at each end. The
 * serial tests fill a ReceiveBuffer, call HandleSerialData once and compare three results: the
 * sends logged by the rig, the decoded ReplyValues and the count of bytes still buffered. The
 * network tests do the same with HandleNetData, which decodes and reports rows to a LineTap. Bytes
 * must be appended before the handler runs, and an incomplete frame stays in the buffer for a
 * later call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DispatchRig.h"
#include "protocol/Inbound.h"
#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"
#include "support/HexText.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Events = std::vector<std::string>;

// The last byte of these seven-byte frames is the sum, modulo 256, of the five bytes after 0xFF.
// In kReplyA 01 + 00 + 61 + 12 + 34 gives A8; in kReplyA1 the sum is 11E, so 1E is kept.
const Bytes kReplyA = {0xFF, 0x01, 0x00, 0x61, 0x12, 0x34, 0xA8};   // 'a' = 0x1234
const Bytes kReplyA1 = {0xFF, 0x01, 0x00, 0xA1, 0x77, 0x05, 0x1E};  // 16-bit slot = 5
const Bytes kPan7 = {0xFF, 0x07, 0x00, 0x04, 0x20, 0x00, 0x2B};
const Bytes kStop5 = {0xFF, 0x05, 0x00, 0x00, 0x00, 0x00, 0x05};

Bytes Join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// n must not exceed bytes.size(), since the end iterator is formed without a check. The tests use
// it to cut a frame short.
Bytes Head(const Bytes& bytes, size_t n) { return Bytes(bytes.begin(), bytes.begin() + n); }

// The other slots keep their defaults, so comparing the whole ReplyValues also catches a value
// stored in the wrong place.
ReplyValues Slot(size_t index, int32_t value) {
    ReplyValues replies;
    replies.values[index] = value;
    return replies;
}

// Separate from Slot because this value lives in its own 16-bit field, outside the indexed values.
ReplyValues ValueA1(uint16_t value) {
    ReplyValues values;
    values.valueA1 = value;
    return values;
}

struct DecodeRow {
    uint8_t command2;
    uint8_t data1;
    uint8_t data2;
    ReplyValues stored;
};

// The lettered codes join the data bytes high byte first into an unsigned number: 0x12, 0x34 is
// 4660, and 0xFF, 0xFE is 65534 rather than -2. Code 0xA1 takes the second byte alone, so 0x77,
// 0x05 gives 5. Codes outside the set must leave the defaults untouched.
TEST(DecodeReply, StoresByCommand2Only) {
    const std::vector<DecodeRow> rows{
        {'e', 0x12, 0x34, Slot(0, 0x1234)}, {'g', 0xFF, 0xFE, Slot(1, 65534)},
        {'m', 0x00, 0x01, Slot(2, 1)},      {'o', 0x80, 0x00, Slot(3, 32768)},
        {'a', 0x12, 0x34, Slot(4, 4660)},   {'c', 0x01, 0x00, Slot(5, 256)},
        {'i', 0xFF, 0xFF, Slot(6, 65535)},  {'k', 0x00, 0x7F, Slot(7, 127)},
        {0xA1, 0x77, 0x05, ValueA1(5)},     {'b', 0x12, 0x34, ReplyValues{}},
        {0x04, 0x20, 0x00, ReplyValues{}},  {0x00, 0x00, 0x00, ReplyValues{}},
    };
    for (const DecodeRow& row : rows) {
        SCOPED_TRACE(testing::Message() << "command2 " << int(row.command2));
        // Address, command1 and checksum play no part: another device, a wrong checksum.
        ReplyValues values;
        DecodeReply({0xFF, 0x21, 0x01, row.command2, row.data1, row.data2, 0x00}, values);
        EXPECT_EQ(values, row.stored);
    }
}

// The second frame differs in its code, 0x62, and carries the same data, so slot 4 must still hold
// 4660 from the first one and nothing may be cleared.
TEST(DecodeReply, IgnoredReplyKeepsEarlierValues) {
    ReplyValues values;
    DecodeReply(FrameOf(kReplyA), values);
    DecodeReply(FrameOf({0xFF, 0x01, 0x00, 0x62, 0x12, 0x34, 0xA9}), values);
    EXPECT_EQ(values, Slot(4, 4660));
}

// The flags pick the link for the rig; events, stored and left are the three results expected
// after one call.
struct SerialRow {
    const char* name;
    int32_t flagCom, flagLan;
    Bytes input;
    Events events;
    ReplyValues stored;
    uint16_t left;
};

// Each row's bytes in the serial buffer, handled once with the given "Protocol".
void ExpectSerialRows(const std::vector<SerialRow>& rows, int32_t protocol) {
    for (const SerialRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh rig for each row keeps one row's logged sends and selected endpoint out of the
        // next.
        DispatchRig rig(row.flagCom, row.flagLan);
        rig.settings.Protocol = protocol;
        ReceiveBuffer buffer;
        buffer.Append(row.input.data(), row.input.size());
        ReplyValues values;
        // Called once for each row, so the expected events also prove that a single call works
        // through all the whole frames in the buffer.
        HandleSerialData(buffer, rig.settings, rig.dispatcher, values);
        EXPECT_EQ(rig.log.Events(), row.events);
        EXPECT_EQ(values, row.stored);
        EXPECT_EQ(buffer.Count(), row.left);
    }
}

// Only flagCom 1 with flagLan 0 decodes; the other three combinations relay and leave the values
// at their defaults. Each relayed frame is preceded by a net.setup and goes to the endpoint
// matching its address byte, 07 to 127.0.0.7. With 13 bytes buffered, one frame of 7 is taken and
// 6 stay.
TEST(SerialData, WholeFramesAreRelayedOrDecodedByTheLinkChoice) {
    const std::string relay7 = "net.send FF 07 00 04 20 00 2B -> 127.0.0.7";
    const std::string relay5 = "net.send FF 05 00 00 00 00 05 -> 127.0.0.5";
    const std::vector<SerialRow> rows{
        {"14 bytes, two frames relayed",
         0,
         1,
         Join({kPan7, kStop5}),
         {"net.setup", relay7, "net.setup", relay5},
         {},
         0},
        {"13 bytes, one frame, 6 wait",
         0,
         1,
         Join({kPan7, Head(kStop5, 6)}),
         {"net.setup", relay7},
         {},
         6},
        {"both flags: the network wins", 1, 1, kPan7, {"net.setup", relay7}, {}, 0},
        {"no flags: relayed too", 0, 0, kPan7, {"net.setup", relay7}, {}, 0},
        {"relayed replies are not decoded",
         0,
         1,
         kReplyA,
         {"net.setup", "net.send FF 01 00 61 12 34 A8 -> 127.0.0.1"},
         {},
         0},
        {"serial chosen: decoded, not relayed", 1, 0, Join({kPan7, kReplyA}), {}, Slot(4, 4660), 0},
    };
    ExpectSerialRows(rows, 0);
}

struct NetRow {
    const char* name;
    Bytes input;
    ReplyValues stored;
    uint16_t left;
};

// In the first row 7 + 7 + 6 = 20 bytes arrive: the two replies fill slot 4 and valueA1, and the
// cut frame's 6 bytes remain. The last row shows that a frame which stores nothing is still
// consumed.
TEST(NetData, WholeFramesAreDecoded) {
    ReplyValues both = Slot(4, 4660);
    both.valueA1 = 5;
    const std::vector<NetRow> rows{
        {"20 bytes, two decoded, 6 wait", Join({kReplyA, kReplyA1, Head(kPan7, 6)}), both, 6},
        {"6 bytes wait", Head(kReplyA, 6), {}, 6},
        {"a command frame stores nothing", kPan7, {}, 0},
    };
    for (const NetRow& row : rows) {
        SCOPED_TRACE(row.name);
        ReceiveBuffer buffer;
        buffer.Append(row.input.data(), row.input.size());
        ReplyValues values;
        LineTap tap;
        HandleNetData(buffer, values, tap);
        EXPECT_EQ(values, row.stored);
        EXPECT_EQ(buffer.Count(), row.left);
    }
}

// Each frame taken from a datagram is a row from the sender the reader noted.
TEST(NetData, RowsNameTheDatagramsSender) {
    ReceiveBuffer buffer;
    buffer.Append(kReplyA.data(), kReplyA.size());
    // The address is in network byte order: on a little-endian machine 0x0200007F lies in memory
    // as 7F 00 00 02, which is 127.0.0.2.
    buffer.NoteSender(0x0200007F, 4001);
    ReplyValues values;
    LineTap tap;
    // The tap queues nothing while it is off, so it has to be enabled before the data is handled.
    tap.SetEnabled(true);
    HandleNetData(buffer, values, tap);
    const std::vector<LineEvent> rows = tap.Drain().events;
    // A fatal check, because the lines below index rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].link, LineLink::DatagramSender(0x0200007F, 4001));
    EXPECT_EQ(rows[0].direction, LineDirection::Received);
}

// With Pelco P chosen the serial line carries 8-byte frames: each whole checked one is relayed
// alone to the endpoint of its address + 1, or decoded (the code and value in the same places).
TEST(SerialData, PelcoPFramesAreRelayedWholeOrDecoded) {
    // The last byte is the exclusive-or of the seven before it: A0 ^ 06 ^ 04 ^ 20 ^ AF = 2D. The
    // address byte counts from zero, so 06 means device 7.
    const Bytes pPan6 = HexBytes("A0 06 00 04 20 00 AF 2D");   // device 7
    const Bytes pStop4 = HexBytes("A0 04 00 00 00 00 AF 0B");  // device 5
    const Bytes pReplyA = HexBytes("A0 06 00 61 12 34 AF 4E");
    const Bytes pReplyA1 = HexBytes("A0 00 00 A1 77 05 AF DC");
    const std::string relay7 = "net.send A0 06 00 04 20 00 AF 2D -> 127.0.0.7";
    const std::string relay5 = "net.send A0 04 00 00 00 00 AF 0B -> 127.0.0.5";
    ReplyValues both = Slot(4, 4660);
    both.valueA1 = 5;
    // The second row holds 2 + 8 + 8 + 5 = 23 bytes. The two strays go, the first frame is
    // relayed, the next is dropped because its check should be 0B and not 0C, and the 5 bytes of
    // the cut frame wait. In the third row no byte is A0, so nothing can start a frame and the
    // buffer ends empty.
    const std::vector<SerialRow> rows{
        {"two frames, each to its endpoint",
         0,
         1,
         Join({pPan6, pStop4}),
         {"net.setup", relay7, "net.setup", relay5},
         {},
         0},
        {"strays and a bad check dropped, a cut frame waits",
         0,
         1,
         Join({HexBytes("01 02"), pPan6, HexBytes("A0 04 00 00 00 00 AF 0C"), Head(pStop4, 5)}),
         {"net.setup", relay7},
         {},
         5},
        {"Pelco D bytes are strays", 0, 1, kPan7, {}, {}, 0},
        {"serial chosen: decoded, not relayed",
         1,
         0,
         Join({pPan6, pReplyA, pReplyA1}),
         {},
         both,
         0},
    };
    // Protocol 1 selects the 8-byte framing here, where the earlier serial test passes 0 for the
    // 7-byte one.
    ExpectSerialRows(rows, 1);
}

}  // namespace
