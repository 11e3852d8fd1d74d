#pragma once
// Where the reader threads and the send path leave the line monitor's rows, and where the UI
// collects them.
//
// A push never blocks and never waits for the UI: it claims a slot of a fixed ring with one
// compare-and-swap, or, with the ring full, counts the row as dropped and returns. It takes no
// lock, so it cannot hold up a reader's hand-over turn. While the monitor is closed the tap is
// off and a push is one relaxed atomic load and nothing else: no clock read, no copy.
//
// Threads: Push and PushSystemDropped from any thread; SetEnabled and Drain from one thread
// (the UI's), which is the ring's only consumer.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "protocol/LineEvent.h"

// What a drain hands out: the rows in the order their slots were claimed, and how many rows
// found the ring full since the last drain.
struct LineTapBatch {
    std::vector<LineEvent> events;
    uint64_t dropped = 0;
};

class LineTap {
public:
    using Clock = LineEvent::Time (*)();
    // At 20 drains a second the default takes some 80,000 rows a second; its slots take
    // capacity × sizeof(LineEvent) plus a counter each, about 430 KiB, made at the first switch
    // on (a panel whose monitor never opens never has them).
    static constexpr size_t kDefaultCapacity = 4096;

    // capacity is rounded up to a power of two (at least 2); clock stamps each row.
    explicit LineTap(size_t capacity = kDefaultCapacity, Clock clock = &SystemNow);
    LineTap(const LineTap&) = delete;
    LineTap& operator=(const LineTap&) = delete;
    ~LineTap();

    static LineEvent::Time SystemNow();

    size_t Capacity() const { return mask_ + 1; }
    bool Enabled() const { return enabled_.load(std::memory_order_relaxed); }

    // Off: rows pushed from now on are not queued, and what the ring holds is thrown away. On:
    // the ring starts empty, with no dropped rows counted. A push that read "on" just before
    // the switch may still land; the next switch on throws it away.
    void SetEnabled(bool on);

    // A row of bytes; relayedTo only for LineDirection::ReceivedRelayed.
    void Push(LineDirection direction, FrameProtocol protocol, const LineLink& link,
              std::span<const uint8_t> bytes, LineVerdict verdict = LineVerdict::Frame,
              const LineLink& relayedTo = {}) {
        if (!Enabled()) return;
        LineEvent event = RowOf(direction, protocol, link, bytes, verdict);
        event.relayedTo = relayedTo;
        Enqueue(event);
    }
    // A row of a VISCA camera, which its bytes cannot name.
    void PushFor(uint8_t camera, LineDirection direction, FrameProtocol protocol,
                 const LineLink& link, std::span<const uint8_t> bytes,
                 LineVerdict verdict = LineVerdict::Frame) {
        if (!Enabled()) return;
        LineEvent event = RowOf(direction, protocol, link, bytes, verdict);
        event.camera = camera;
        Enqueue(event);
    }
    // Received bytes skipped while looking for a frame: the first of them and how many there were.
    void PushStrays(FrameProtocol protocol, const LineLink& link, std::span<const uint8_t> first,
                    uint32_t count) {
        if (!Enabled()) return;
        LineEvent event = ReceivedRow(protocol, link, LineVerdict::StrayBytes);
        event.SetBytes(first);
        event.length = count;
        Enqueue(event);
    }
    // count datagrams the system dropped on link's socket since the last report.
    void PushSystemDropped(FrameProtocol protocol, const LineLink& link, uint32_t count) {
        if (!Enabled()) return;
        LineEvent event = ReceivedRow(protocol, link, LineVerdict::SystemDropped);
        event.systemDropped = count;
        Enqueue(event);
    }

    // Takes out every row queued so far (at most Capacity(), so pushers cannot keep it going)
    // and the count of rows dropped since the last drain.
    LineTapBatch Drain();

private:
    static LineEvent RowOf(LineDirection direction, FrameProtocol protocol, const LineLink& link,
                           std::span<const uint8_t> bytes, LineVerdict verdict) {
        LineEvent event;
        event.direction = direction;
        event.protocol = protocol;
        event.link = link;
        event.verdict = verdict;
        event.SetBytes(bytes);
        return event;
    }
    struct Slot;

    static LineEvent ReceivedRow(FrameProtocol protocol, const LineLink& link,
                                 LineVerdict verdict) {
        LineEvent event;
        event.direction = LineDirection::Received;
        event.protocol = protocol;
        event.link = link;
        event.verdict = verdict;
        return event;
    }

    // Stamps the row and queues it, or counts it dropped when the ring is full.
    void Enqueue(LineEvent& event);
    void Discard();
    // Makes the slots, on the thread that switches and drains.
    void MakeSlots();

    Clock clock_;
    size_t mask_;
    std::unique_ptr<Slot[]> storage_;  // owned and read by the switching, draining thread
    // The slots as pushers see them: null until the first switch on.
    std::atomic<Slot*> slots_{nullptr};
    std::atomic<bool> enabled_{false};
    std::atomic<size_t> tail_{0};  // next slot to claim, by any pusher
    size_t head_ = 0;              // next slot to take, by the drainer alone
    std::atomic<uint64_t> dropped_{0};
};
