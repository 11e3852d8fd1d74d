#pragma once
// A reply the simulator sends back after each frame: "a=4660" answers with
// FF addr 00 61 12 34 cks; "A1=5" with FF addr 00 A1 00 05 cks. A Pelco P frame is answered
// in Pelco P, the code and value in the same places: A0 addr 00 61 12 34 AF xor.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/PelcoFrame.h"
#include "protocol/WireFrame.h"

struct CannedReply {
    uint8_t command2 = 0;
    uint16_t value = 0;
    bool operator==(const CannedReply&) const = default;
};

// Nothing when the text is not CODE=VALUE with a known code and a value in range;
// then *error says why.
std::optional<CannedReply> ParseCannedReply(std::string_view text, std::string* error);

// Whom a reply answers: the address byte of the frame and its protocol.
struct ReplyTarget {
    uint8_t address = 0;
    bool pelcoP = false;
    bool operator==(const ReplyTarget&) const = default;
};

// The reply frame for a frame that came from the target.
WireFrame BuildReply(const CannedReply& reply, ReplyTarget target);
