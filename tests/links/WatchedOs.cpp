#include "WatchedOs.h"

#include <thread>

WatchedOs::WatchedOs() : system_(MakeSystemSerialOs()) {}

SysResult WatchedOs::Open(const std::string& path, int& fd) { return system_->Open(path, fd); }

SysResult WatchedOs::Configure(int fd, int32_t baudRate) {
    return system_->Configure(fd, baudRate);
}

SysResult WatchedOs::ClearRts(int fd) { return system_->ClearRts(fd); }

SysResult WatchedOs::SetRts(int fd) { return system_->SetRts(fd); }

SysResult WatchedOs::Write(int fd, const uint8_t* bytes, size_t n, size_t& written) {
    return system_->Write(fd, bytes, n, written);
}

SysResult WatchedOs::Drain(int fd, std::chrono::milliseconds bound) {
    return system_->Drain(fd, bound);
}

SysResult WatchedOs::DiscardOutput(int fd) { return system_->DiscardOutput(fd); }

SysResult WatchedOs::Close(int fd) { return system_->Close(fd); }

SysResult WatchedOs::WaitInput(int fd, const WakeUp& wake, std::chrono::milliseconds bound,
                               Ready& ready) {
    Update([&] {
        ++waits_;
        if (bound != kNoTimeLimit) ++timedWaits_;
    });
    const SysResult result = system_->WaitInput(fd, wake, bound, ready);
    Update([&] { lastReady_ = ready; });
    return result;
}

SysResult WatchedOs::Read(int fd, uint8_t* bytes, size_t capacity, size_t& got) {
    const SysResult result = system_->Read(fd, bytes, capacity, got);
    Update([&] { bytesRead_ += got; });
    return result;
}

bool WatchedOs::WaitForBytesRead(size_t n) {
    return WaitFor([&] { return bytesRead_ >= n; });
}

bool WatchedOs::WaitForReaderWaiting() {
    return WaitFor([&] { return waits_ > 0; });
}

std::optional<SerialOs::Ready> WatchedOs::LastReady() {
    std::lock_guard lock(mutex_);
    return lastReady_;
}

int WatchedOs::TimedWaits() {
    std::lock_guard lock(mutex_);
    return timedWaits_;
}

void WatchedOs::Update(const std::function<void()>& change) {
    std::lock_guard lock(mutex_);
    change();
    changed_.notify_all();
}

bool WatchedOs::WaitFor(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), ready);
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
