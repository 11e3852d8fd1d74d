// Appends of arbitrary chunks to a ReceiveBuffer, each followed by Resync and by taking frames
// out as the data handlers do, checked step by step against a plain queue of bytes.
//
// Input: records of [control byte][length byte][length bytes]. Control bits 0-1 choose who
// empties the buffer after the append (0, 3: take while 7 or more are held, as the serial
// handler; 1: HandleNetData; 2: nobody, as while no main window exists); bit 2 adds 256 to
// the length so single appends can overflow the buffer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>

#include "fuzz/ByteReader.h"
#include "fuzz/FuzzCheck.h"
#include "protocol/Inbound.h"
#include "protocol/LineTap.h"
#include "protocol/ReceiveBuffer.h"

namespace {

constexpr size_t kFrameSize = 7;
constexpr uint8_t kSync = 0xFF;
constexpr std::string_view kReplyCodes = "egmoacik\xA1";

// What the buffer should hold, and where every byte offered to it went.
struct Model {
    std::deque<uint8_t> bytes;
    size_t appended = 0;
    size_t droppedFull = 0;
    size_t droppedResync = 0;
    size_t taken = 0;
};

void CheckSame(const ReceiveBuffer& buffer, const Model& model) {
    FUZZ_CHECK(buffer.Count() <= ReceiveBuffer::kCapacity);
    FUZZ_CHECK(buffer.Count() == model.bytes.size());
    for (size_t i = 0; i < model.bytes.size(); ++i) FUZZ_CHECK(buffer.Data()[i] == model.bytes[i]);
    FUZZ_CHECK(model.appended ==
               model.taken + buffer.Count() + model.droppedFull + model.droppedResync);
}

void Append(ReceiveBuffer& buffer, Model& model, const uint8_t* bytes, size_t n) {
    buffer.Append(bytes, n);
    model.appended += n;
    for (size_t i = 0; i < n; ++i) {
        if (model.bytes.size() < ReceiveBuffer::kCapacity)
            model.bytes.push_back(bytes[i]);
        else
            ++model.droppedFull;
    }
    CheckSame(buffer, model);
}

void Resync(ReceiveBuffer& buffer, Model& model) {
    const bool aligns = model.bytes.size() >= kFrameSize && model.bytes.front() != kSync;
    buffer.Resync();
    while (aligns && !model.bytes.empty() && model.bytes.front() != kSync) {
        model.bytes.pop_front();
        ++model.droppedResync;
    }
    CheckSame(buffer, model);
    if (buffer.Count() >= kFrameSize) FUZZ_CHECK(buffer.Data()[0] == kSync);
}

std::array<uint8_t, kFrameSize> PopModelFrame(Model& model) {
    std::array<uint8_t, kFrameSize> frame{};
    for (uint8_t& byte : frame) {
        byte = model.bytes.front();
        model.bytes.pop_front();
    }
    model.taken += kFrameSize;
    return frame;
}

// A reply stores data1 * 256 + data2 in its own slot (data2 alone for 0xA1) and nothing else.
void CheckDecoded(const PelcoFrame& frame, const ReplyValues& before, const ReplyValues& after) {
    const bool isReply =
        kReplyCodes.find(static_cast<char>(frame.command2)) != std::string_view::npos;
    if (!isReply) {
        FUZZ_CHECK(after == before);
        return;
    }
    const int32_t value = frame.data1 * 256 + frame.data2;
    int changedSlots = 0;
    for (size_t i = 0; i < after.values.size(); ++i) {
        if (after.values[i] == before.values[i]) continue;
        ++changedSlots;
        FUZZ_CHECK(after.values[i] == value);
    }
    if (after.valueA1 != before.valueA1) {
        ++changedSlots;
        FUZZ_CHECK(frame.command2 == 0xA1 && after.valueA1 == frame.data2);
    }
    FUZZ_CHECK(changedSlots <= 1);
    for (int32_t slot : after.values) FUZZ_CHECK(slot >= 0 && slot <= 0xFFFF);
}

// As the serial handler: one frame at a time while 7 or more bytes are held.
void TakeWhileWhole(ReceiveBuffer& buffer, Model& model, ReplyValues& replies) {
    while (buffer.Count() >= kFrameSize) {
        const PelcoFrame frame = buffer.TakeFrame();
        FUZZ_CHECK(frame.Bytes() == PopModelFrame(model));
        const ReplyValues before = replies;
        DecodeReply(frame, replies);
        CheckDecoded(frame, before, replies);
        CheckSame(buffer, model);
    }
}

// The network handler decodes the same frames, in order, and leaves count mod 7.
void TakeAsNetHandler(ReceiveBuffer& buffer, Model& model, ReplyValues& replies) {
    ReplyValues expected = replies;
    const size_t frames = model.bytes.size() / kFrameSize;
    for (size_t i = 0; i < frames; ++i) {
        const std::array<uint8_t, kFrameSize> bytes = PopModelFrame(model);
        DecodeReply(PelcoFrame::FromBytes(bytes.data()), expected);
    }
    static LineTap tap;  // off: the handler's decode is under test, not the monitor
    HandleNetData(buffer, replies, tap);
    FUZZ_CHECK(replies == expected);
    CheckSame(buffer, model);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReceiveBuffer buffer;
    Model model;
    ReplyValues replies;
    ByteReader input(data, size);
    while (!input.Empty()) {
        const uint8_t control = input.Byte();
        const size_t wanted = input.Byte() + ((control & 4) ? 256u : 0u);
        size_t n = 0;
        const uint8_t* chunk = input.Take(wanted, n);
        Append(buffer, model, chunk, n);
        Resync(buffer, model);
        switch (control & 3) {
            case 1: TakeAsNetHandler(buffer, model, replies); break;
            case 2: break;
            default: TakeWhileWhole(buffer, model, replies); break;
        }
    }
    return 0;
}
