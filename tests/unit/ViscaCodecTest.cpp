// The VISCA codec byte for byte: every command the drive sends, the IP header, the splitting of
// what a link receives, every reply and error it reads, and the speed and preset mappings.
// The bytes are those of the published VISCA command lists (camera makers' protocol manuals:
// "Command List", "Inquiry Command List", "VISCA over IP" payload types).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "protocol/visca/ViscaCommands.h"
#include "protocol/visca/ViscaIpHeader.h"
#include "protocol/visca/ViscaReply.h"
#include "protocol/visca/ViscaSpeeds.h"
#include "protocol/visca/ViscaSplit.h"
#include "protocol/visca/ViscaWords.h"
#include "support/HexText.h"

namespace {

using namespace visca;

// Checks the VISCA codec without a session or a link, by comparing bytes as spaced hex text.
// Messages built by the command functions must give exact bytes and be read back by WordsOf, the
// same reader that is tried on replies and on bytes that are no known message. The IP header and
// the two splitters are checked next, one for datagrams and one for a byte stream that keeps its
// rest between pieces. The last tests cover plain arithmetic, from slider, stick and preset
// numbers to the camera's own. Apart from the stream splitter, nothing here holds state from one
// call to the next.
std::string Hex(std::span<const uint8_t> bytes) { return HexText(bytes.data(), bytes.size()); }

// Makes a message straight from bytes, so a test can also feed the readers input that no builder
// would give, such as a bad direction or a missing terminator.
Message FromHex(const std::string& text) { return Message::Of(HexBytes(text)); }

// One built message with both expectations on it: its exact bytes and the word that WordsOf must
// find in those bytes.
struct CommandCase {
    const char* name;
    Message message;
    const char* bytes;
    WordId word;
};

// Building and reading are checked on the same message, so a change to one side that the other
// does not follow fails here.
TEST(ViscaCodec, EveryCommandByteForByteAndItsWords) {
    using P = PanDirection;
    using T = TiltDirection;
    // The first byte is 0x80 plus the address, so camera 2 gives 82. Zoom and focus put the
    // direction in the high half and the speed in the low half of one byte: tele at 5 is 25, wide
    // at 0 is 30. An axis that stands still keeps its speed byte and has direction 03, and 03 on
    // both axes reads as the stop and not as a drive.
    const std::vector<CommandCase> cases = {
        {"up", PanTiltDrive(1, 0x0C, 0x0A, P::Stop, T::Up), "81 01 06 01 0C 0A 03 01 FF",
         WordId::PanTilt},
        {"down", PanTiltDrive(1, 0x01, 0x14, P::Stop, T::Down), "81 01 06 01 01 14 03 02 FF",
         WordId::PanTilt},
        {"left", PanTiltDrive(2, 0x18, 0x01, P::Left, T::Stop), "82 01 06 01 18 01 01 03 FF",
         WordId::PanTilt},
        {"right", PanTiltDrive(1, 0x05, 0x01, P::Right, T::Stop), "81 01 06 01 05 01 02 03 FF",
         WordId::PanTilt},
        {"up-left", PanTiltDrive(7, 0x03, 0x04, P::Left, T::Up), "87 01 06 01 03 04 01 01 FF",
         WordId::PanTilt},
        {"up-right", PanTiltDrive(1, 0x03, 0x04, P::Right, T::Up), "81 01 06 01 03 04 02 01 FF",
         WordId::PanTilt},
        {"down-left", PanTiltDrive(1, 0x03, 0x04, P::Left, T::Down), "81 01 06 01 03 04 01 02 FF",
         WordId::PanTilt},
        {"down-right", PanTiltDrive(1, 0x03, 0x04, P::Right, T::Down), "81 01 06 01 03 04 02 02 FF",
         WordId::PanTilt},
        {"stop", PanTiltStop(1), "81 01 06 01 01 01 03 03 FF", WordId::PanTiltStop},
        {"home", PanTiltHome(1), "81 01 06 04 FF", WordId::Home},
        {"tele", Zoom(1, ZoomDirection::Tele, 5), "81 01 04 07 25 FF", WordId::ZoomTele},
        {"wide", Zoom(1, ZoomDirection::Wide, 0), "81 01 04 07 30 FF", WordId::ZoomWide},
        {"tele beyond 7 is 7", Zoom(1, ZoomDirection::Tele, 9), "81 01 04 07 27 FF",
         WordId::ZoomTele},
        {"zoom stop", Zoom(1, ZoomDirection::Stop, 3), "81 01 04 07 00 FF", WordId::ZoomStop},
        {"far", Focus(1, FocusDirection::Far, 7), "81 01 04 08 27 FF", WordId::FocusFar},
        {"near", Focus(1, FocusDirection::Near, 2), "81 01 04 08 32 FF", WordId::FocusNear},
        {"focus stop", Focus(1, FocusDirection::Stop, 2), "81 01 04 08 00 FF", WordId::FocusStop},
        {"auto focus", FocusMode(1, true), "81 01 04 38 02 FF", WordId::FocusAuto},
        {"manual focus", FocusMode(1, false), "81 01 04 38 03 FF", WordId::FocusManual},
        {"memory reset", Memory(1, MemoryAction::Reset, 3), "81 01 04 3F 00 03 FF",
         WordId::MemoryReset},
        {"memory set", Memory(1, MemoryAction::Set, 0), "81 01 04 3F 01 00 FF", WordId::MemorySet},
        {"memory recall", Memory(1, MemoryAction::Recall, 0x7F), "81 01 04 3F 02 7F FF",
         WordId::MemoryRecall},
        {"menu", MenuToggle(1), "81 01 06 06 10 FF", WordId::MenuToggle},
        {"address set", AddressSetBroadcast(), "88 30 01 FF", WordId::AddressSet},
        {"if clear", IfClearBroadcast(), "88 01 00 01 FF", WordId::IfClear},
        {"pan/tilt position", PanTiltPositionInquiry(1), "81 09 06 12 FF", WordId::AskPanTilt},
        {"zoom position", ZoomPositionInquiry(3), "83 09 04 47 FF", WordId::AskZoom},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Hex(c.message.View()), c.bytes);
        EXPECT_EQ(WordsOf(c.message).id, c.word);
    }
}

// Reads back the values inside a message, not just its kind, with different numbers for pan and
// tilt so that swapped fields would show.
TEST(ViscaCodec, WordsCarryTheDirectionsSpeedsAndNumbers) {
    const Words drive =
        WordsOf(PanTiltDrive(4, 0x11, 0x07, PanDirection::Left, TiltDirection::Down));
    EXPECT_EQ(drive.camera, 4);
    EXPECT_EQ(drive.pan, PanDirection::Left);
    EXPECT_EQ(drive.tilt, TiltDirection::Down);
    EXPECT_EQ(drive.panSpeed, 0x11);
    EXPECT_EQ(drive.tiltSpeed, 0x07);
    EXPECT_EQ(WordsOf(Zoom(1, ZoomDirection::Wide, 6)).speed, 6);
    EXPECT_EQ(WordsOf(Memory(1, MemoryAction::Recall, 12)).memory, 12);
    // Pan direction 07 is none of left, right or stop, so the whole message is unknown although
    // its start is that of a drive.
    EXPECT_EQ(WordsOf(FromHex("81 01 06 01 0C 0A 07 01 FF")).id, WordId::Unknown);
    EXPECT_EQ(WordsOf(FromHex("81 01 04 99 FF")).id, WordId::Unknown);
    // A message without the IP header has no sequence number, which is told as absent and not as
    // 0.
    EXPECT_FALSE(WordsOf(PanTiltStop(1)).sequence.has_value());
}

// The header is eight bytes: two of type, two of payload length and four of sequence, with the
// high byte first.
TEST(ViscaCodec, IpHeaderTypesLengthAndSequence) {
    // The stop is nine bytes long, hence 00 09, and the sequence 0x01020304 shows the byte order.
    EXPECT_EQ(Hex(WithHeader(PanTiltStop(1), 0x01020304).View()),
              "01 00 00 09 01 02 03 04 81 01 06 01 01 01 03 03 FF");
    // The type follows from the message itself: an inquiry (second byte 09) goes as 01 10, a
    // command (second byte 01) as 01 00.
    EXPECT_EQ(Hex(WithHeader(ZoomPositionInquiry(1), 7).View()),
              "01 10 00 05 00 00 00 07 81 09 04 47 FF");
    // The reset's payload is the single byte 01, without the FF that ends a VISCA message.
    EXPECT_EQ(Hex(ControlReset(0).View()), "02 00 00 01 00 00 00 00 01");
    // A sequence near the top of the range must stay unsigned: FF FF FF FE is 4294967294, not -2.
    const auto header = ReadIpHeader(HexBytes("01 11 00 03 FF FF FF FE 90 41 FF"));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->type, static_cast<uint16_t>(PayloadType::Reply));
    EXPECT_EQ(header->length, 3);
    EXPECT_EQ(header->sequence, 0xFFFFFFFEu);
    // Seven bytes are one short of a header, so there is nothing to read.
    EXPECT_FALSE(ReadIpHeader(HexBytes("01 11 00 03 00 00 00")));
}

// Control payloads carry no address and no terminator, so their words depend on the payload type
// in the header as well as on the bytes.
TEST(ViscaCodec, ControlRepliesAndTheirWords) {
    struct Case {
        const char* datagram;
        WordId word;
    };
    // The first and fourth rows have the same payload 01: type 02 01 makes it the camera's answer,
    // type 02 00 our own reset. In the error rows 0F is followed by the reason, 01 for the
    // sequence and 02 for the message.
    const Case cases[] = {
        {"02 01 00 01 00 00 00 00 01", WordId::ResetDone},
        {"02 01 00 02 00 00 00 05 0F 01", WordId::SequenceError},
        {"02 01 00 02 00 00 00 05 0F 02", WordId::MessageError},
        {"02 00 00 01 00 00 00 00 01", WordId::ControlReset},
        {"01 11 00 03 00 00 00 09 90 51 FF", WordId::Completion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.datagram);
        const IpPackets split = SplitDatagram(HexBytes(c.datagram));
        ASSERT_TRUE(split.whole);
        ASSERT_EQ(split.packets.size(), 1u);
        const Words words = WordsOf(split.packets[0]);
        EXPECT_EQ(words.id, c.word);
        ASSERT_TRUE(words.sequence);
    }
    const Words done =
        WordsOf(SplitDatagram(HexBytes("01 11 00 03 00 00 00 09 90 51 FF")).packets[0]);
    EXPECT_EQ(*done.sequence, 9u);
}

// Packets are cut by the length in their header, and a length that runs past the datagram makes it
// not whole.
TEST(ViscaCodec, DatagramsSplitByHeaderAndRefuseWhatRunsPastTheEnd) {
    // Two packets of 8 + 3 = 11 bytes in one datagram. Both have sequence 1, as an acknowledgement
    // and a completion of the same command would.
    const IpPackets two = SplitDatagram(
        HexBytes("01 11 00 03 00 00 00 01 90 41 FF 01 11 00 03 00 00 00 01 90 51 FF"));
    EXPECT_TRUE(two.whole);
    ASSERT_EQ(two.packets.size(), 2u);
    EXPECT_EQ(Hex(two.packets[1].payload.View()), "90 51 FF");
    EXPECT_FALSE(SplitDatagram(HexBytes("01 11 00 09 00 00 00 01 90 41 FF")).whole);
    // The header claims 0x20 = 32 bytes and three follow. The packet is left out altogether, not
    // handed over cut short.
    const IpPackets tooLong = SplitDatagram(HexBytes("01 11 00 20 00 00 00 01 90 41 FF"));
    EXPECT_FALSE(tooLong.whole);
    EXPECT_TRUE(tooLong.packets.empty());
    EXPECT_FALSE(SplitDatagram(HexBytes("01 11 00")).whole);
}

// A stream has no packet borders, so the splitter keeps an unfinished message until its FF arrives
// in a later piece.
TEST(ViscaCodec, StreamSplitsAtTerminatorsAcrossPieces) {
    StreamSplitter splitter;
    splitter.Append(HexBytes("00 12 90 41"));  // junk before a header byte
    Message message;
    // 90 41 has begun a message but has no end yet, so it waits in the splitter.
    EXPECT_FALSE(splitter.Next(message));
    // This piece ends the first message, holds a whole second one and begins a third, which must
    // survive until the next Append.
    splitter.Append(HexBytes("FF 90 51 FF 90"));
    ASSERT_TRUE(splitter.Next(message));
    EXPECT_EQ(Hex(message.View()), "90 41 FF");
    ASSERT_TRUE(splitter.Next(message));
    EXPECT_EQ(Hex(message.View()), "90 51 FF");
    EXPECT_FALSE(splitter.Next(message));
    splitter.Append(HexBytes("60 03 FF"));
    ASSERT_TRUE(splitter.Next(message));
    EXPECT_EQ(Hex(message.View()), "90 60 03 FF");
    // The two bytes are 00 and 12. Bytes that became part of a message are not counted.
    EXPECT_EQ(splitter.Dropped(), 2u);
}

// Without a limit, a line that never sends FF would grow the buffer and swallow the next good
// message.
TEST(ViscaCodec, StreamDropsARunLongerThanAMessage) {
    StreamSplitter splitter;
    std::vector<uint8_t> run(20, 0x01);
    // The run starts like a reply, so it is dropped for its length and not as junk before a header
    // byte.
    run[0] = 0x90;
    splitter.Append(run);
    splitter.Append(HexBytes("90 41 FF"));
    Message message;
    ASSERT_TRUE(splitter.Next(message));
    EXPECT_EQ(Hex(message.View()), "90 41 FF");
    // All 20 bytes of the run are counted, its header byte included, and the message after it is
    // untouched.
    EXPECT_EQ(splitter.Dropped(), 20u);
}

// Camera and socket are compared for real replies alone; the zeros in the NotAReply rows are not
// checked.
struct ReplyCase {
    const char* bytes;
    ReplyKind kind;
    int camera;
    int socket;
    uint8_t error;
    WordId word;
};

TEST(ViscaCodec, EveryReplyAndError) {
    // The camera is the high half of the first byte less 8: 90 is camera 1, A0 is 2, F0 is 7. The
    // socket is the low half of the second byte, so 62 means socket 2. A broadcast, 88, belongs to
    // no camera and gives 0 for both. The last three rows fail as replies for a sender byte of a
    // command, a missing FF, and 91, whose low half is not 0.
    const ReplyCase cases[] = {
        {"90 41 FF", ReplyKind::Ack, 1, 1, 0, WordId::Ack},
        {"A0 42 FF", ReplyKind::Ack, 2, 2, 0, WordId::Ack},
        {"90 51 FF", ReplyKind::Completion, 1, 1, 0, WordId::Completion},
        {"F0 52 FF", ReplyKind::Completion, 7, 2, 0, WordId::Completion},
        {"90 60 02 FF", ReplyKind::Error, 1, 0, 0x02, WordId::Error},  // syntax
        {"90 60 03 FF", ReplyKind::Error, 1, 0, 0x03, WordId::Error},  // buffer full
        {"90 61 04 FF", ReplyKind::Error, 1, 1, 0x04, WordId::Error},  // cancelled
        {"90 62 05 FF", ReplyKind::Error, 1, 2, 0x05, WordId::Error},  // no socket
        {"90 61 41 FF", ReplyKind::Error, 1, 1, 0x41, WordId::Error},  // not executable
        {"90 60 01 FF", ReplyKind::Error, 1, 0, 0x01, WordId::Error},  // message length
        {"88 30 02 FF", ReplyKind::AddressSet, 0, 0, 0, WordId::AddressSetBack},
        {"88 01 00 01 FF", ReplyKind::IfClear, 0, 0, 0, WordId::IfClear},
        {"90 01 00 01 FF", ReplyKind::IfClear, 1, 1, 0, WordId::IfClear},
        {"81 01 06 04 FF", ReplyKind::NotAReply, 0, 0, 0, WordId::Home},
        {"90 41", ReplyKind::NotAReply, 0, 0, 0, WordId::Unknown},
        {"91 41 FF", ReplyKind::NotAReply, 0, 0, 0, WordId::Unknown},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.bytes);
        const Message message = FromHex(c.bytes);
        const Reply reply = ReadReply(message);
        EXPECT_EQ(reply.kind, c.kind);
        EXPECT_EQ(reply.error, c.error);
        if (c.kind != ReplyKind::NotAReply) {
            EXPECT_EQ(reply.camera, c.camera);
            EXPECT_EQ(reply.socket, c.socket);
        }
        const Words words = WordsOf(message);
        EXPECT_EQ(words.id, c.word);
        // For rows that are no error both readers must say 0, so a stale or invented error code
        // would show.
        EXPECT_EQ(words.error, c.error);
    }
}

// A position comes as one half-byte per byte, four to a value, and how many there are tells a
// pan/tilt answer from a zoom answer.
TEST(ViscaCodec, PositionAnswers) {
    const Reply panTilt = ReadReply(FromHex("90 50 0F 0F 0A 0B 00 01 02 03 FF"));
    const auto position = PanTiltPositionOf(panTilt);
    ASSERT_TRUE(position);
    // 0F 0F 0A 0B joins to 0xFFAB, which as a signed 16-bit number is 65451 - 65536 = -85.
    EXPECT_EQ(position->pan, static_cast<int16_t>(0xFFAB));  // left of centre
    EXPECT_EQ(position->tilt, 0x0123);
    EXPECT_FALSE(ZoomPositionOf(panTilt));
    const Reply zoom = ReadReply(FromHex("90 50 04 00 00 00 FF"));
    EXPECT_EQ(ZoomPositionOf(zoom), 0x4000);
    EXPECT_FALSE(PanTiltPositionOf(zoom));
    // 14 has something in its high half, so it is not a half-byte and the answer is refused, not
    // masked to 04.
    EXPECT_FALSE(ZoomPositionOf(ReadReply(FromHex("90 50 14 00 00 00 FF"))));
    const Words words = WordsOf(FromHex("90 50 0F 0F 0A 0B 00 01 02 03 FF"));
    EXPECT_EQ(words.id, WordId::AnswerPanTilt);
    EXPECT_EQ(words.panPosition, -85);
    EXPECT_EQ(words.tiltPosition, 0x0123);
    EXPECT_EQ(WordsOf(FromHex("90 50 04 00 00 00 FF")).zoomPosition, 0x4000);
    // An answer of a length that fits no known position is still an answer, just without a
    // meaning.
    EXPECT_EQ(WordsOf(FromHex("90 50 02 FF")).id, WordId::Answer);
}

// The top speed is the camera's own, so the same input must reach it exactly whether it is 0x18,
// 0x17 or 0x14.
TEST(ViscaSpeeds, SliderAndStickOntoTheCamerasRange) {
    struct Case {
        int slider;
        uint8_t top;
        uint8_t speed;
    };
    // With a top of 0x18 = 24, slider 50 gives 12, and 99 gives 23.76, which must become 24.
    // Slider 2 gives 0.48, raised to 1 so that a press moves the camera. Values outside 1..100 are
    // held to the ends.
    const Case sliders[] = {
        {1, 0x18, 1}, {100, 0x18, 0x18}, {50, 0x18, 12},    {2, 0x18, 1}, {99, 0x18, 0x18},
        {1, 0x14, 1}, {100, 0x14, 0x14}, {100, 0x17, 0x17}, {0, 0x18, 1}, {250, 0x18, 0x18}};
    for (const Case& c : sliders) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(SliderSpeed(c.slider, c.top), c.speed);
    }
    EXPECT_EQ(FractionSpeed(1.0 / 63, 0x18), 1);  // the stick's smallest step still moves
    EXPECT_EQ(FractionSpeed(1.0, 0x18), 0x18);
    EXPECT_EQ(FractionSpeed(1.0, 0x14), 0x14);
    EXPECT_EQ(FractionSpeed(0.5, 0x18), 12);
    EXPECT_EQ(FractionSpeed(2.0, 0x18), 0x18);
    // Unlike slider 0, which gives 1, a fraction of 0 stays 0: that axis of the stick is at rest.
    EXPECT_EQ(FractionSpeed(0.0, 0x18), 0);
    // Zoom speeds run 0..7 and 0 still moves the lens, so the lowest slider value may map to it.
    // Slider 50 is 3.5 and gives 3.
    EXPECT_EQ(SliderZoomSpeed(1), 0);
    EXPECT_EQ(SliderZoomSpeed(100), 7);
    EXPECT_EQ(SliderZoomSpeed(50), 3);
}

// The numbering is the first preset and the count, and the memory is the preset less 1 when the
// first is 1, or the preset itself when the first is 0.
TEST(ViscaSpeeds, PresetsNumberedAsTheCameraCountsThem) {
    struct Case {
        int preset;
        PresetNumbering numbering;
        std::optional<uint8_t> memory;
        std::optional<PresetRefusal> refused;
    };
    // With {1, 16} presets 1..16 are memories 0..15; with {0, 16} the last is preset 15, so 16 is
    // already beyond. In the final row preset 129 is within the count of 255 but would need memory
    // 128, one past what the protocol holds.
    const Case cases[] = {
        {1, {1, 16}, 0, std::nullopt},
        {16, {1, 16}, 15, std::nullopt},
        {17, {1, 16}, std::nullopt, PresetRefusal::BeyondCount},
        {1, {0, 16}, 1, std::nullopt},
        {15, {0, 16}, 15, std::nullopt},
        {16, {0, 16}, std::nullopt, PresetRefusal::BeyondCount},
        {0, {1, 16}, std::nullopt, PresetRefusal::BelowFirst},
        {128, {1, 255}, 127, std::nullopt},  // VISCA's memories end at 127
        {129, {1, 255}, std::nullopt, PresetRefusal::BeyondCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        const PresetMemory memory = MemoryOfPreset(c.preset, c.numbering);
        EXPECT_EQ(memory.refused, c.refused);
        // A refused preset has no memory number, so none is compared.
        if (c.memory) {
            EXPECT_EQ(memory.memory, *c.memory);
        }
    }
}

}  // namespace
