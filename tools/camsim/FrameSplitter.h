#pragma once
// Cuts a byte stream into 7-byte frames that start at a 0xFF sync byte.
// Bytes before a sync byte are handed out as a stray run; a frame whose checksum
// does not match is handed out as such and its 7 bytes are consumed all the same.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/PelcoFrame.h"

struct SplitItem {
    enum class Kind { Frame, BadChecksum, Stray, Incomplete };
    Kind kind;
    std::vector<uint8_t> bytes;  // as read: 7 bytes for Frame and BadChecksum

    PelcoFrame Frame() const { return PelcoFrame::FromBytes(bytes.data()); }
};

class FrameSplitter {
public:
    // A stray run is handed out when a sync byte follows it or when it grows this long.
    static constexpr size_t kStrayRunLimit = 16;

    void Push(std::span<const uint8_t> bytes);
    // The next complete item, or nothing until more bytes come.
    std::optional<SplitItem> Next();
    // Whatever is left at the end: a stray run and/or a frame cut short.
    std::vector<SplitItem> Flush();
    bool Empty() const { return pending_.empty(); }

private:
    std::vector<uint8_t> pending_;
};

uint8_t ExpectedChecksum(const PelcoFrame& frame);
