/*
 * Fills and compares fixed-size messages, of which only the first size bytes count.
 */
#include "protocol/visca/ViscaMessage.h"

#include <algorithm>

namespace visca {

Message::Message(std::initializer_list<uint8_t> list) {
    // Bytes beyond 16 are dropped, the terminator among them, and the array is never overrun.
    size = static_cast<uint8_t>(std::min(list.size(), kMaxMessage));
    std::copy_n(list.begin(), size, bytes.begin());
}

Message Message::Of(std::span<const uint8_t> from) {
    Message message;
    message.size = static_cast<uint8_t>(std::min(from.size(), kMaxMessage));
    std::copy_n(from.begin(), message.size, message.bytes.begin());
    return message;
}

bool Message::operator==(const Message& other) const {
    return std::ranges::equal(View(), other.View());
}

}  // namespace visca
