#pragma once
// Cuts a byte stream into frames, each read by its first byte: 7-byte Pelco D frames from a
// 0xFF sync byte, 8-byte Pelco P frames from a 0xA0 start byte. Bytes before either are
// handed out as a stray run; a frame whose check does not match (or a Pelco P frame without
// its 0xAF end byte) is handed out as such and its bytes are consumed all the same.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/PelcoFrame.h"

struct SplitItem {
    enum class Kind { Frame, BadChecksum, Stray, Incomplete };
    Kind kind;
    std::vector<uint8_t> bytes;  // as read: 7 or 8 bytes for Frame and BadChecksum

    bool PelcoP() const;
    // The frame's command in Pelco D's terms (FrameWords.h reads only those); the address is
    // the frame's own address byte.
    PelcoFrame Frame() const;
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

// The check byte the frame's bytes call for (Pelco D sum or Pelco P XOR).
uint8_t ExpectedChecksum(const SplitItem& item);
