#include "protocol/LineTap.h"

#include <algorithm>
#include <bit>

// Each slot's turn tells whose move it is: equal to a claim's position, the slot is free for
// that pusher; one more, it holds that pusher's row for the drainer; the drainer then hands it
// to the pusher one lap later. A pusher that finds the slot a lap behind has a full ring.
struct LineTap::Slot {
    std::atomic<size_t> turn{0};
    LineEvent event;
};

LineTap::LineTap(size_t capacity, Clock clock)
    : clock_(clock), mask_(std::bit_ceil(std::max<size_t>(capacity, 2)) - 1) {}

void LineTap::MakeSlots() {
    storage_ = std::make_unique<Slot[]>(mask_ + 1);
    for (size_t i = 0; i <= mask_; ++i) storage_[i].turn.store(i, std::memory_order_relaxed);
    slots_.store(storage_.get(), std::memory_order_release);
}

LineTap::~LineTap() = default;

LineEvent::Time LineTap::SystemNow() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(
        std::chrono::system_clock::now());
}

void LineTap::SetEnabled(bool on) {
    if (!on) enabled_.store(false, std::memory_order_relaxed);
    if (on && !storage_) MakeSlots();
    Discard();
    if (on) enabled_.store(true, std::memory_order_relaxed);
}

void LineTap::Enqueue(LineEvent& event) {
    // A push that read "on" before the first switch on had made the slots finds none: it is
    // not queued, as a push racing a switch may not be.
    Slot* const slots = slots_.load(std::memory_order_acquire);
    if (slots == nullptr) return;
    size_t position = tail_.load(std::memory_order_relaxed);
    Slot* slot = nullptr;
    for (;;) {
        slot = &slots[position & mask_];
        const size_t turn = slot->turn.load(std::memory_order_acquire);
        const auto lead = static_cast<std::ptrdiff_t>(turn - position);
        if (lead == 0) {
            if (tail_.compare_exchange_weak(position, position + 1, std::memory_order_relaxed)) {
                break;
            }
        } else if (lead < 0) {
            dropped_.fetch_add(1, std::memory_order_relaxed);
            return;
        } else {
            position = tail_.load(std::memory_order_relaxed);  // another pusher took it
        }
    }
    event.time = clock_();
    slot->event = event;
    slot->turn.store(position + 1, std::memory_order_release);
}

LineTapBatch LineTap::Drain() {
    LineTapBatch batch;
    batch.dropped = dropped_.exchange(0, std::memory_order_relaxed);
    if (!storage_) return batch;
    for (size_t taken = 0; taken <= mask_; ++taken) {
        Slot& slot = storage_[head_ & mask_];
        // A row still being written stops the drain here; it comes with the next one.
        if (slot.turn.load(std::memory_order_acquire) != head_ + 1) break;
        batch.events.push_back(slot.event);
        slot.turn.store(head_ + mask_ + 1, std::memory_order_release);
        ++head_;
    }
    return batch;
}

void LineTap::Discard() {
    while (!Drain().events.empty()) {
    }
    dropped_.store(0, std::memory_order_relaxed);
}
