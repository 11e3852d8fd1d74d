/*
 * Holds received bytes in pending_ until its front makes a whole item, then cuts that item off.
 * Push only appends; a caller repeats Next until it gives nothing, because one push can complete
 * several items. Flush runs the same loop at the end of input and then hands out the remainder.
 */
#include "FrameSplitter.h"

#include <algorithm>

#include "FrameWords.h"
#include "protocol/PelcoP.h"

namespace {

constexpr uint8_t kSync = 0xFF;
constexpr size_t kFrameSize = 7;

bool StartsAFrame(uint8_t byte) { return byte == kSync || byte == kPelcoPStart; }

size_t FrameSizeFrom(uint8_t first) { return first == kPelcoPStart ? kPelcoPSize : kFrameSize; }

}  // namespace

// The size is tested first, so bytes[0] is not read from an empty item. A Pelco P frame cut short
// gives false.
bool SplitItem::PelcoP() const { return bytes.size() == kPelcoPSize && bytes[0] == kPelcoPStart; }

// Needs a full 7 or 8 bytes, so call it for Frame and BadChecksum items, not for Stray or
// Incomplete ones.
PelcoFrame SplitItem::Frame() const {
    return PelcoP() ? CommandOfPelcoP(WireFrame::Of(bytes)) : PelcoFrame::FromBytes(bytes.data());
}

uint8_t ExpectedChecksum(const SplitItem& item) {
    if (item.PelcoP()) return PelcoPCheck(item.bytes.data());
    // MakeFrame works out the sum from the fields: for FF 01 00 04 1F 00 it gives 01 + 04 + 1F =
    // 24.
    const PelcoFrame frame = item.Frame();
    return MakeFrame(frame.address, frame.command1, frame.command2, frame.data1, frame.data2)
        .checksum;
}

namespace {

bool GoodFrame(const SplitItem& item) {
    if (item.PelcoP()) return IsWholePelcoPFrame(item.bytes.data());
    return item.bytes.back() == ExpectedChecksum(item);
}

}  // namespace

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
    if (!StartsAFrame(pending_.front())) {
        const auto sync = std::find_if(pending_.begin(), pending_.end(), StartsAFrame);
        const auto run = static_cast<size_t>(sync - pending_.begin());
        // A short run without a start byte waits, as more of it may follow. With 20 stray bytes,
        // 16 go out now and 4 stay pending.
        if (sync == pending_.end() && run < kStrayRunLimit) return std::nullopt;
        return take(SplitItem::Kind::Stray, std::min(run, kStrayRunLimit));
    }
    const size_t size = FrameSizeFrom(pending_.front());
    if (pending_.size() < size) return std::nullopt;
    SplitItem item = take(SplitItem::Kind::Frame, size);
    if (!GoodFrame(item)) item.kind = SplitItem::Kind::BadChecksum;
    return item;
}

std::vector<SplitItem> FrameSplitter::Flush() {
    std::vector<SplitItem> items;
    while (auto item = Next()) items.push_back(std::move(*item));
    if (pending_.empty()) return items;
    // Only a stray run shorter than the limit or a frame cut short can be left.
    const auto kind =
        StartsAFrame(pending_.front()) ? SplitItem::Kind::Incomplete : SplitItem::Kind::Stray;
    items.push_back({kind, pending_});
    pending_.clear();
    return items;
}
