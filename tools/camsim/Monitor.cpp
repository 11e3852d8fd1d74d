/*
 * Routes bytes to a splitter per sender and turns each item it yields into an Outcome. Good frames
 * also go through table_, which all senders share, so frames from two senders can act on the same
 * camera state. After a Push, call Next for that sender until it returns nothing.
 */
#include "Monitor.h"

#include "Hex.h"
#include "protocol/PelcoP.h"

namespace {

// A Pelco P frame's end byte is checked before its check byte.
std::string BadFrameWords(const SplitItem& item, const std::string& hex) {
    if (item.PelcoP() && item.bytes[6] != kPelcoPEnd)
        return "bad end byte: " + hex + " (expected " + HexByte(kPelcoPEnd) + ")";
    return "bad checksum: " + hex + " (expected " + HexByte(ExpectedChecksum(item)) + ")";
}

}  // namespace

void Monitor::Push(const std::string& sender, std::span<const uint8_t> bytes) {
    // The first bytes from a sender create its splitter here.
    splitters_[sender].Push(bytes);
}

std::optional<Outcome> Monitor::Next(const std::string& sender) {
    const auto it = splitters_.find(sender);
    if (it == splitters_.end()) return std::nullopt;
    // The item owns its bytes, so it outlives the splitter that may be erased next.
    std::optional<SplitItem> item = it->second.Next();
    // Senders come and go (each UDP source port is one); keep only those with bytes held.
    if (it->second.Empty()) splitters_.erase(it);
    if (!item) return std::nullopt;
    return Describe(sender, *item);
}

std::vector<std::string> Monitor::Flush() {
    std::vector<std::string> lines;
    for (auto& [sender, splitter] : splitters_) {
        // Complete frames still held here reach table_ as well, but only their lines are kept, not
        // their answers.
        for (const SplitItem& item : splitter.Flush()) lines.push_back(Describe(sender, item).line);
    }
    splitters_.clear();
    return lines;
}

Outcome Monitor::Describe(const std::string& sender, const SplitItem& item) {
    Outcome outcome;
    const std::string hex = HexBytes(item.bytes);
    switch (item.kind) {
        case SplitItem::Kind::Frame: {
            const PelcoFrame frame = item.Frame();
            outcome.line = table_.Apply(frame, item.PelcoP());
            if (style_.raw) outcome.line += " [" + hex + "]";
            outcome.isFrame = true;
            outcome.replyAddress = ReplyTarget{frame.address, item.PelcoP()};
            // Asked after Apply, so the table has already taken in this frame when it answers.
            outcome.answer = table_.Answer(frame, item.PelcoP());
            break;
        }
        // A damaged frame does not touch table_ and sets no replyAddress, yet it counts as a
        // frame.
        case SplitItem::Kind::BadChecksum:
            outcome.line = BadFrameWords(item, hex);
            outcome.isFrame = true;
            break;
        case SplitItem::Kind::Stray: outcome.line = "stray bytes: " + hex; break;
        case SplitItem::Kind::Incomplete: outcome.line = "incomplete frame: " + hex; break;
    }
    if (style_.from) outcome.line = sender + " " + outcome.line;
    return outcome;
}
