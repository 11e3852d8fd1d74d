#include "protocol/Inbound.h"

#include <array>

#include "protocol/Dispatcher.h"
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

// With the network in use the serial line is a bridge: its frames go out as received.
void DecodeOrRelay(const WireFrame& frame, const PelcoFrame& fields, const AppSettings& settings,
                   Dispatcher& dispatcher, ReplyValues& replies) {
    if (SerialIsChosen(settings)) {
        DecodeReply(fields, replies);
    } else {
        dispatcher.SendFrame(frame);
    }
}

}  // namespace

void HandleSerialData(ReceiveBuffer& buffer, const AppSettings& settings, Dispatcher& dispatcher,
                      ReplyValues& replies) {
    if (ProtocolOf(settings) == FrameProtocol::PelcoP) {
        while (buffer.AlignPelcoP()) {
            const WireFrame frame = buffer.TakePelcoPFrame();
            DecodeOrRelay(frame, FieldsOfPelcoP(frame), settings, dispatcher, replies);
        }
        return;
    }
    while (buffer.Count() >= kFrameSize) {
        const PelcoFrame frame = buffer.TakeFrame();
        DecodeOrRelay(frame, frame, settings, dispatcher, replies);
    }
}

void HandleNetData(ReceiveBuffer& buffer, ReplyValues& replies) {
    const size_t frames = buffer.Count() / kFrameSize;
    for (size_t i = 0; i < frames; ++i) DecodeReply(buffer.TakeFrame(), replies);
}
