#include "protocol/Inbound.h"

#include <array>

#include "model/AppSettings.h"
#include "protocol/Dispatcher.h"
#include "protocol/LineTap.h"
#include "protocol/PelcoP.h"
#include "protocol/ReceiveBuffer.h"

namespace {

constexpr size_t kFrameSize = sizeof(PelcoFrame);

// command2 of each 16-bit reply, in the order of ReplyValues::values.
constexpr std::array<uint8_t, 8> kSlotReplies{'e', 'g', 'm', 'o', 'a', 'c', 'i', 'k'};
constexpr uint8_t kReplyA1 = 0xA1;

}  // namespace

void DecodeReply(const PelcoFrame& frame, ReplyValues& replies) {
    if (frame.command2 == kReplyA1) {
        replies.valueA1 = frame.data2;
        return;
    }
    for (size_t i = 0; i < kSlotReplies.size(); ++i) {
        if (frame.command2 == kSlotReplies[i]) {
            replies.values[i] = frame.data1 * 256 + frame.data2;
            return;
        }
    }
}

namespace {

// A Pelco D frame with a wrong check byte is handled like any other; the monitor says so.
// Pelco P frames are only taken whole and checked.
LineVerdict VerdictOf(const WireFrame& frame, const PelcoFrame& fields) {
    const bool doubtful = ProtocolOf(frame) == FrameProtocol::PelcoD && !ChecksumIsRight(fields);
    return doubtful ? LineVerdict::BadChecksum : LineVerdict::Frame;
}

// With the network in use the serial line is a bridge: its frames go out as received.
void DecodeOrRelay(const WireFrame& frame, const PelcoFrame& fields, const AppSettings& settings,
                   Dispatcher& dispatcher, ReplyValues& replies) {
    const LineLink port = LineLink::Serial(settings.ComPort);
    const LineVerdict verdict = VerdictOf(frame, fields);
    if (SerialIsChosen(settings)) {
        DecodeReply(fields, replies);
        dispatcher.Tap().Push(LineDirection::Received, ProtocolOf(frame), port, frame.Bytes(),
                              verdict);
    } else {
        const LineLink endpoint = dispatcher.RelayFrame(frame);
        dispatcher.Tap().Push(LineDirection::ReceivedRelayed, ProtocolOf(frame), port,
                              frame.Bytes(), verdict, endpoint);
    }
}

}  // namespace

namespace {

// Every whole frame in the buffer, as the reader aligned it for the dialect, with its fields in
// Pelco D's names.
template <class Handle>
void TakeFrames(ReceiveBuffer& buffer, FrameProtocol dialect, const Handle& handle) {
    if (dialect == FrameProtocol::PelcoP) {
        while (buffer.AlignPelcoP()) {
            const WireFrame frame = buffer.TakePelcoPFrame();
            handle(frame, FieldsOfPelcoP(frame));
        }
        return;
    }
    while (buffer.Count() >= kFrameSize) {
        const PelcoFrame frame = buffer.TakeFrame();
        handle(WireFrame(frame), frame);
    }
}

}  // namespace

void HandleSerialData(ReceiveBuffer& buffer, const AppSettings& settings, Dispatcher& dispatcher,
                      ReplyValues& replies) {
    TakeFrames(buffer, ProtocolOf(settings), [&](const WireFrame& frame, const PelcoFrame& fields) {
        DecodeOrRelay(frame, fields, settings, dispatcher, replies);
    });
}

void HandleTableLineData(ReceiveBuffer& buffer, FrameProtocol dialect, const LineLink& link,
                         ReplyValues& replies, LineTap& tap,
                         const std::function<void(const PelcoFrame&)>& heard) {
    TakeFrames(buffer, dialect, [&](const WireFrame& frame, const PelcoFrame& fields) {
        DecodeReply(fields, replies);
        if (heard) heard(fields);
        tap.Push(LineDirection::Received, dialect, link, frame.Bytes(), VerdictOf(frame, fields));
    });
}

// The frames are shown from the sender of the latest datagram: bytes held back from an earlier
// one that was short are the only ones that may have come from another endpoint.
void HandleNetData(ReceiveBuffer& buffer, ReplyValues& replies, LineTap& tap) {
    const LineLink sender = LineLink::DatagramSender(buffer.SenderAddress(), buffer.SenderPort());
    const size_t frames = buffer.Count() / kFrameSize;
    for (size_t i = 0; i < frames; ++i) {
        const PelcoFrame frame = buffer.TakeFrame();
        DecodeReply(frame, replies);
        tap.Push(LineDirection::Received, FrameProtocol::PelcoD, sender, WireFrame(frame).Bytes(),
                 VerdictOf(frame, frame));
    }
}
