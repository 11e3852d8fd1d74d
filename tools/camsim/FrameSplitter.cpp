#include "FrameSplitter.h"

#include <algorithm>

namespace {

constexpr uint8_t kSync = 0xFF;
constexpr size_t kFrameSize = 7;

}  // namespace

uint8_t ExpectedChecksum(const PelcoFrame& frame) {
    return MakeFrame(frame.address, frame.command1, frame.command2, frame.data1, frame.data2)
        .checksum;
}

void FrameSplitter::Push(std::span<const uint8_t> bytes) {
    pending_.insert(pending_.end(), bytes.begin(), bytes.end());
}

std::optional<SplitItem> FrameSplitter::Next() {
    auto take = [this](SplitItem::Kind kind, size_t n) {
        SplitItem item{kind, {pending_.begin(), pending_.begin() + static_cast<long>(n)}};
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(n));
        return item;
    };
    if (pending_.empty()) return std::nullopt;
    if (pending_.front() != kSync) {
        const auto sync = std::find(pending_.begin(), pending_.end(), kSync);
        const auto run = static_cast<size_t>(sync - pending_.begin());
        if (sync == pending_.end() && run < kStrayRunLimit) return std::nullopt;
        return take(SplitItem::Kind::Stray, std::min(run, kStrayRunLimit));
    }
    if (pending_.size() < kFrameSize) return std::nullopt;
    const PelcoFrame frame = PelcoFrame::FromBytes(pending_.data());
    const bool good = frame.checksum == ExpectedChecksum(frame);
    return take(good ? SplitItem::Kind::Frame : SplitItem::Kind::BadChecksum, kFrameSize);
}

std::vector<SplitItem> FrameSplitter::Flush() {
    std::vector<SplitItem> items;
    while (auto item = Next()) items.push_back(std::move(*item));
    if (pending_.empty()) return items;
    // Only a stray run shorter than the limit or a frame cut short can be left.
    const auto kind =
        pending_.front() == kSync ? SplitItem::Kind::Incomplete : SplitItem::Kind::Stray;
    items.push_back({kind, pending_});
    pending_.clear();
    return items;
}
