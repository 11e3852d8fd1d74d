/*
 * Wraps the system's serial port so that a test thread can follow what the reader thread does.
 * Open returns a Port that forwards its calls and records waits and bytes read in the WatchedOs
 * that made it. Those records share one mutex, and each change notifies the condition variable on
 * which the WaitFor methods sleep. They add up over all ports opened, so a restart does not reset
 * them.
 */
#include "WatchedOs.h"

#include <thread>

// Passes every call to the system's port, telling the watcher of the reader's.
class WatchedOs::Port final : public SerialPort {
public:
    Port(WatchedOs& watcher, std::unique_ptr<SerialPort> system)
        : watcher_(watcher), system_(std::move(system)) {}

    SysResult Configure(int32_t baudRate) override { return system_->Configure(baudRate); }
    SysResult ClearRts() override { return system_->ClearRts(); }
    SysResult SetRts() override { return system_->SetRts(); }
    SysResult Write(const uint8_t* bytes, size_t n, size_t& written) override {
        return system_->Write(bytes, n, written);
    }
    SysResult Drain(std::chrono::milliseconds bound) override { return system_->Drain(bound); }
    SysResult DiscardOutput() override { return system_->DiscardOutput(); }
    SysResult Close() override { return system_->Close(); }

    SysResult WaitInput(const WakeUp& wake, std::chrono::milliseconds bound,
                        Ready& ready) override {
        // Counted before the blocking call, so WaitForReaderWaiting can return while the reader is
        // still inside it. The lock is released before the wait, otherwise the test thread could
        // not read the counters.
        watcher_.Update([&] {
            ++watcher_.waits_;
            if (bound != kNoTimeLimit) ++watcher_.timedWaits_;
        });
        const SysResult result = system_->WaitInput(wake, bound, ready);
        watcher_.Update([&] { watcher_.lastReady_ = ready; });
        return result;
    }

    SysResult Read(uint8_t* bytes, size_t capacity, size_t& got) override {
        const SysResult result = system_->Read(bytes, capacity, got);
        watcher_.Update([&] { watcher_.bytesRead_ += got; });
        return result;
    }

private:
    // A plain reference, so the WatchedOs must outlive the ports it opened. SerialRig declares os
    // before link, which destroys the link first.
    WatchedOs& watcher_;
    const std::unique_ptr<SerialPort> system_;
};

WatchedOs::WatchedOs() : system_(MakeSystemSerialOs()) {}

SysValue<std::unique_ptr<SerialPort>> WatchedOs::Open(const std::string& path) {
    SysValue<std::unique_ptr<SerialPort>> opened = system_->Open(path);
    // A failed open goes back as it came, with the system's error and no wrapper.
    if (!opened.Ok()) return opened;
    return std::unique_ptr<SerialPort>(std::make_unique<Port>(*this, std::move(*opened)));
}

bool WatchedOs::WaitForBytesRead(size_t n) {
    return WaitFor([&] { return bytesRead_ >= n; });
}

bool WatchedOs::WaitForReaderWaiting() {
    return WaitFor([&] { return waits_ > 0; });
}

// Empty until a first wait has ended.
std::optional<WatchedOs::Ready> WatchedOs::LastReady() {
    std::lock_guard lock(mutex_);
    return lastReady_;
}

int WatchedOs::TimedWaits() {
    std::lock_guard lock(mutex_);
    return timedWaits_;
}

// The change runs with the mutex held, so it must not call a method that locks it again.
void WatchedOs::Update(const std::function<void()>& change) {
    std::lock_guard lock(mutex_);
    change();
    changed_.notify_all();
}

bool WatchedOs::WaitFor(const std::function<bool()>& ready) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(5), ready);
}

// Checks the condition before the deadline, so one that already holds returns without sleeping.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
