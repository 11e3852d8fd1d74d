#pragma once
// Turns the bytes read from each sender into printed lines and camera state.
// Every sender (a UDP peer, the serial line) has its own splitter, so a frame cut
// across two reads from one sender is joined and never mixed with another's bytes.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "CameraTable.h"
#include "CannedReply.h"
#include "FrameSplitter.h"

struct OutputStyle {
    bool raw = false;   // add the frame's bytes
    bool from = false;  // start with the sender
};

struct Outcome {
    std::string line;
    bool isFrame = false;                     // counts towards --count (bad checksums too)
    std::optional<ReplyTarget> replyAddress;  // a good frame: replies answer it
    std::optional<PelcoFrame> answer;         // a position query's answer, sent before replies
};

class Monitor {
public:
    explicit Monitor(OutputStyle style, const SimClock& clock = SteadyClock(),
                     CameraQuirks quirks = {})
        : style_(style), table_(clock, quirks) {}

    void Push(const std::string& sender, std::span<const uint8_t> bytes);
    // The next outcome of the bytes pushed for this sender, or nothing until more come.
    std::optional<Outcome> Next(const std::string& sender);
    // Lines for the bytes that are left over from every sender.
    std::vector<std::string> Flush();
    const CameraTable& Table() const { return table_; }

private:
    Outcome Describe(const std::string& sender, const SplitItem& item);

    OutputStyle style_;
    std::map<std::string, FrameSplitter> splitters_;
    CameraTable table_;
};
