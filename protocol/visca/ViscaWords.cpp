/*
 * Turns one packet into a WordId and the numbers that go with it, leaving what it does not
 * recognise as WordId::Unknown. An IP packet is sorted by its payload type: control messages and
 * their replies are decided in that overload, anything else goes on to the message overload, which
 * tells commands from replies by the first byte. CommandWords matches byte patterns itself, while
 * ReplyWords relies on ReadReply for the parsing. Nothing is kept between calls, so a packet is
 * read without regard to the one before it.
 */
#include "protocol/visca/ViscaWords.h"

#include "protocol/visca/ViscaReply.h"

namespace visca {

namespace {

bool IsDirection(uint8_t byte) { return byte >= 0x01 && byte <= 0x03; }

// The words of a zoom or focus byte: 00 stop, 2p one way, 3p the other (02 and 03 as 20, 30).
Words Variable(uint8_t byte, WordId stop, WordId one, WordId other) {
    Words words;
    const uint8_t kind = byte & 0xF0;
    if (byte == 0x00) {
        words.id = stop;
    } else if (byte == 0x02 || kind == 0x20) {
        words.id = one;
        // The low four bits are passed on as sent, not limited to 7: 27 gives speed 7 and 2F gives
        // 15. The plain form 02 carries no speed and gives 0.
        words.speed = byte == 0x02 ? 0 : byte & 0x0F;
    } else if (byte == 0x03 || kind == 0x30) {
        words.id = other;
        words.speed = byte == 0x03 ? 0 : byte & 0x0F;
    }
    return words;
}

Words CommandWords(std::span<const uint8_t> b) {
    Words words;
    // The length counts the address byte and the terminator. Each branch tests it first, which
    // keeps the indexes that follow inside the span.
    const size_t n = b.size();
    // IsDirection guards the casts below, so a byte outside 1 to 3 leaves the whole message
    // Unknown instead of making an enum value with no name.
    if (n == 9 && b[1] == 0x01 && b[2] == 0x06 && b[3] == 0x01 && IsDirection(b[6]) &&
        IsDirection(b[7])) {
        words.pan = static_cast<PanDirection>(b[6]);
        words.tilt = static_cast<TiltDirection>(b[7]);
        const bool stopped = words.pan == PanDirection::Stop && words.tilt == TiltDirection::Stop;
        words.id = stopped ? WordId::PanTiltStop : WordId::PanTilt;
        words.panSpeed = b[4];
        words.tiltSpeed = b[5];
    } else if (n == 5 && b[1] == 0x01 && b[2] == 0x06 && b[3] == 0x04) {
        words.id = WordId::Home;
    } else if (n == 6 && b[1] == 0x01 && b[2] == 0x04 && b[3] == 0x07) {
        words = Variable(b[4], WordId::ZoomStop, WordId::ZoomTele, WordId::ZoomWide);
    } else if (n == 6 && b[1] == 0x01 && b[2] == 0x04 && b[3] == 0x08) {
        words = Variable(b[4], WordId::FocusStop, WordId::FocusFar, WordId::FocusNear);
    } else if (n == 6 && b[1] == 0x01 && b[2] == 0x04 && b[3] == 0x38 &&
               (b[4] == 0x02 || b[4] == 0x03)) {
        words.id = b[4] == 0x02 ? WordId::FocusAuto : WordId::FocusManual;
    } else if (n == 7 && b[1] == 0x01 && b[2] == 0x04 && b[3] == 0x3F && b[4] <= 0x02) {
        // Indexed by the action byte, so the order of the entries matters; the test for at most 02
        // above keeps the index within the three.
        constexpr WordId kActions[] = {WordId::MemoryReset, WordId::MemorySet,
                                       WordId::MemoryRecall};
        words.id = kActions[b[4]];
        words.memory = b[5];
    } else if (n == 6 && b[1] == 0x01 && b[2] == 0x06 && b[3] == 0x06 && b[4] == 0x10) {
        words.id = WordId::MenuToggle;
    } else if (n == 5 && b[1] == 0x09 && b[2] == 0x06 && b[3] == 0x12) {
        words.id = WordId::AskPanTilt;
    } else if (n == 5 && b[1] == 0x09 && b[2] == 0x04 && b[3] == 0x47) {
        words.id = WordId::AskZoom;
    } else if (n == 5 && b[1] == 0x01 && b[2] == 0x00 && b[3] == 0x01) {
        words.id = WordId::IfClear;
    }
    // Set after the branches because the zoom and focus ones replace words as a whole and would
    // wipe it. An unrecognised command still tells which camera it was for.
    words.camera = b[0] & 0x07;
    return words;
}

Words ReplyWords(const Reply& reply) {
    Words words;
    words.camera = reply.camera;
    words.socket = reply.socket;
    switch (reply.kind) {
        case ReplyKind::Ack: words.id = WordId::Ack; break;
        case ReplyKind::Completion:
            // The position readers get the first look; a completion neither accepts counts as an
            // Answer if it carries data, and as a plain Completion if it is empty.
            if (const auto position = PanTiltPositionOf(reply)) {
                words.id = WordId::AnswerPanTilt;
                words.panPosition = position->pan;
                words.tiltPosition = position->tilt;
            } else if (const auto zoom = ZoomPositionOf(reply)) {
                words.id = WordId::AnswerZoom;
                words.zoomPosition = *zoom;
            } else {
                words.id = reply.dataSize == 0 ? WordId::Completion : WordId::Answer;
            }
            break;
        case ReplyKind::Error:
            words.id = WordId::Error;
            words.error = reply.error;
            break;
        case ReplyKind::AddressSet:
            words.id = WordId::AddressSetBack;
            words.memory = static_cast<uint8_t>(reply.nextAddress);
            break;
        case ReplyKind::IfClear: words.id = WordId::IfClear; break;
        case ReplyKind::NotAReply: break;
    }
    return words;
}

}  // namespace

Words WordsOf(const Message& message) {
    const auto bytes = message.View();
    // The size test comes first because back() on an empty span is undefined.
    if (bytes.size() < 3 || bytes.back() != kTerminator) return {};
    // The broadcast's first pass; coming back it reads the same, so a row's direction tells.
    if (bytes.size() == 4 && bytes[0] == kBroadcast && bytes[1] == 0x30) {
        Words words;
        // 88 30 01 FF reads as AddressSet; 88 30 02 FF reads as AddressSetBack with memory 2.
        words.id = bytes[2] == 0x01 ? WordId::AddressSet : WordId::AddressSetBack;
        words.memory = bytes[2];
        return words;
    }
    if (bytes[0] == kBroadcast) return ReplyWords(ReadReply(message));
    // First bytes 80 to 87 are commands to a camera; whatever is left is tried as a reply.
    if ((bytes[0] & 0xF8) == 0x80) return CommandWords(bytes);
    return ReplyWords(ReadReply(message));
}

Words WordsOf(const IpPacket& packet) {
    Words words;
    const auto payload = packet.payload.View();
    switch (static_cast<PayloadType>(packet.header.type)) {
        case PayloadType::Control:
            words.id =
                payload.size() == 1 && payload[0] == 0x01 ? WordId::ControlReset : WordId::Unknown;
            break;
        case PayloadType::ControlReply:
            switch (ReadControlReply(payload)) {
                case ControlAnswer::ResetDone: words.id = WordId::ResetDone; break;
                case ControlAnswer::SequenceError: words.id = WordId::SequenceError; break;
                case ControlAnswer::MessageError: words.id = WordId::MessageError; break;
                case ControlAnswer::Unknown: break;
            }
            break;
        default: words = WordsOf(packet.payload); break;
    }
    // Set last, since the default branch overwrites words with the payload's reading, which has no
    // sequence.
    words.sequence = packet.header.sequence;
    return words;
}

}  // namespace visca
