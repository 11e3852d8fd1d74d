/*
 * Cuts received bytes into messages in two ways: the splitter keeps a buffer between calls and
 * looks for message boundaries, while SplitDatagram keeps nothing and trusts each header's length
 * once it has been checked. After an Append, Next has to be called until it returns false, as one
 * piece of a stream may complete several messages.
 */
#include "protocol/visca/ViscaSplit.h"

#include <algorithm>

namespace visca {

namespace {

// 0xFF has its top bit set too, so it is excluded; a stray terminator is then dropped as noise
// instead of starting a message.
bool IsHeaderByte(uint8_t byte) { return (byte & 0x80) != 0 && byte != kTerminator; }

}  // namespace

void StreamSplitter::Append(std::span<const uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

bool StreamSplitter::Next(Message& message) {
    for (;;) {
        const auto start = std::find_if(pending_.begin(), pending_.end(), IsHeaderByte);
        dropped_ += static_cast<size_t>(start - pending_.begin());
        pending_.erase(pending_.begin(), start);
        if (pending_.empty()) return false;
        // A message ends at the terminator; a header byte before it starts another one.
        const auto end = std::find_if(pending_.begin() + 1, pending_.end(), [](uint8_t b) {
            return b == kTerminator || IsHeaderByte(b);
        });
        const size_t length = static_cast<size_t>(end - pending_.begin()) + 1;
        if (end == pending_.end() && pending_.size() < kMaxMessage) return false;  // not whole yet
        if (end == pending_.end() || *end != kTerminator || length > kMaxMessage) {
            // A header byte inside a message cuts it short and reading resumes there: 81 09 88 30
            // 01 FF drops two bytes and yields 88 30 01 FF. An overlong run loses only its first
            // byte here; the search at the top of the loop drops the rest.
            const auto next =
                end == pending_.end() || *end == kTerminator ? pending_.begin() + 1 : end;
            dropped_ += static_cast<size_t>(next - pending_.begin());
            pending_.erase(pending_.begin(), next);
            continue;
        }
        message = Message::Of({pending_.data(), length});
        pending_.erase(pending_.begin(), end + 1);
        return true;
    }
}

IpPackets SplitDatagram(std::span<const uint8_t> datagram) {
    IpPackets result;
    while (!datagram.empty()) {
        const auto header = ReadIpHeader(datagram);
        // Checked before the payload is cut, since subspan past the end is undefined; packets
        // already read are kept.
        if (!header || header->length > kMaxMessage ||
            kIpHeaderSize + header->length > datagram.size()) {
            result.whole = false;
            break;
        }
        result.packets.push_back(
            {*header, Message::Of(datagram.subspan(kIpHeaderSize, header->length))});
        datagram = datagram.subspan(kIpHeaderSize + header->length);
    }
    return result;
}

}  // namespace visca
