/*
 * Copies the buffer on the thread delivering the message, then publishes the copy under the mutex
 * and blocks there while held. Tests wait on the same condition variable. HoldNext has to precede
 * the message it should stop, and LetGo ends a hold already begun.
 */
#include "BufferWindow.h"

#include <chrono>

#include "protocol/ReceiveBuffer.h"

BufferWindow::BufferWindow(ReceiveBuffer& buffer, uint32_t dataMessage)
    : buffer_(buffer), dataMessage_(dataMessage) {
    target.onMessage = [this](uint32_t message, uintptr_t, intptr_t) { return OnMessage(message); };
}

intptr_t BufferWindow::OnMessage(uint32_t message) {
    if (message != dataMessage_) return 0;
    // Copied before frames are taken out, or the record would miss them. A 3-byte remainder stays
    // for the next notification.
    std::vector<uint8_t> content(buffer_.Data(), buffer_.Data() + buffer_.Count());
    while (buffer_.Count() >= 7) buffer_.TakeFrame();
    std::unique_lock lock(mutex_);
    seen_.push_back(std::move(content));
    held_ = holdNext_;
    holdNext_ = false;
    changed_.notify_all();
    // Waiting gives up the mutex, so Seen and LetGo can still get in.
    changed_.wait(lock, [this] { return !held_; });
    return 0;
}

std::vector<std::vector<uint8_t>> BufferWindow::Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
}

bool BufferWindow::WaitFor(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), ready);
}

bool BufferWindow::WaitForNotifications(size_t n) {
    return WaitFor([&] { return seen_.size() >= n; });
}

void BufferWindow::HoldNext() {
    std::lock_guard lock(mutex_);
    holdNext_ = true;
}

bool BufferWindow::WaitUntilHeld() {
    return WaitFor([&] { return held_; });
}

void BufferWindow::LetGo() {
    std::lock_guard lock(mutex_);
    held_ = false;
    changed_.notify_all();
}
