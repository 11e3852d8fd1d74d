#include "Monitor.h"

#include "Hex.h"

void Monitor::Push(const std::string& sender, std::span<const uint8_t> bytes) {
    splitters_[sender].Push(bytes);
}

std::optional<Outcome> Monitor::Next(const std::string& sender) {
    const auto it = splitters_.find(sender);
    if (it == splitters_.end()) return std::nullopt;
    std::optional<SplitItem> item = it->second.Next();
    // Senders come and go (each UDP source port is one); keep only those with bytes held.
    if (it->second.Empty()) splitters_.erase(it);
    if (!item) return std::nullopt;
    return Describe(sender, *item);
}

std::vector<std::string> Monitor::Flush() {
    std::vector<std::string> lines;
    for (auto& [sender, splitter] : splitters_) {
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
            outcome.line = table_.Apply(frame);
            if (style_.raw) outcome.line += " [" + hex + "]";
            outcome.isFrame = true;
            outcome.replyAddress = frame.address;
            break;
        }
        case SplitItem::Kind::BadChecksum:
            outcome.line = "bad checksum: " + hex + " (expected " +
                           HexByte(ExpectedChecksum(item.Frame())) + ")";
            outcome.isFrame = true;
            break;
        case SplitItem::Kind::Stray: outcome.line = "stray bytes: " + hex; break;
        case SplitItem::Kind::Incomplete: outcome.line = "incomplete frame: " + hex; break;
    }
    if (style_.from) outcome.line = sender + " " + outcome.line;
    return outcome;
}
