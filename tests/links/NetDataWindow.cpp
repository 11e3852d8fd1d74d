/*
 * Snapshots the buffer when a WM_NET_DATA message arrives, takes out the frames, and only then
 * records the snapshot and wakes the waiting tests. A hold keeps the delivering thread inside the
 * handler until Release.
 */
#include "NetDataWindow.h"

#include <chrono>

#include "platform/Messages.h"
#include "protocol/ReceiveBuffer.h"

NetDataWindow::NetDataWindow(ReceiveBuffer& buffer) : buffer_(buffer) {
    target.onMessage = [this](uint32_t message, uintptr_t, intptr_t) { return OnMessage(message); };
}

intptr_t NetDataWindow::OnMessage(uint32_t message) {
    if (message != WM_NET_DATA) return 0;
    Bytes content(buffer_.Data(), buffer_.Data() + buffer_.Count());
    while (buffer_.Count() >= 7) buffer_.TakeFrame();
    std::unique_lock lock(mutex_);
    seen_.push_back(std::move(content));
    // The request is used up here, so one HoldNext stops one notification and later ones pass.
    held_ = holdNext_;
    holdNext_ = false;
    changed_.notify_all();
    changed_.wait(lock, [this] { return !held_; });
    return 0;
}

std::vector<Bytes> NetDataWindow::Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

bool NetDataWindow::WaitFor(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    // The predicate runs with the mutex held, so it reads the fields directly and must not lock
    // again.
    return changed_.wait_for(lock, std::chrono::seconds(5), ready);
}

bool NetDataWindow::WaitForNotifications(size_t n) {
    return WaitFor([&] { return seen_.size() >= n; });
}

void NetDataWindow::HoldNext() {
    std::lock_guard lock(mutex_);
    holdNext_ = true;
}

bool NetDataWindow::WaitUntilHeld() {
    return WaitFor([&] { return held_; });
}

void NetDataWindow::Release() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
}
