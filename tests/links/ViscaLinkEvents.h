#pragma once
// What a VISCA link told, kept for the test thread: received bytes, ups and downs, waited for
// within a bound so a broken link fails the test instead of hanging it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "links/ViscaLink.h"
#include "support/HexText.h"

class RecordedViscaEvents final : public ViscaLinkEvents {
public:
    void Received(std::span<const uint8_t> bytes) override {
        const std::lock_guard lock(mutex_);
        received_ += received_.empty() ? "" : " ";
        received_ += HexText(bytes.data(), bytes.size());
        changed_.notify_all();
    }
    void Up() override {
        const std::lock_guard lock(mutex_);
        ++ups_;
        changed_.notify_all();
    }
    void Down(const SysResult&) override {
        const std::lock_guard lock(mutex_);
        ++downs_;
        changed_.notify_all();
    }

    // The received bytes once they read `expected` (or what came within the bound).
    std::string WaitReceived(const std::string& expected) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kBound, [&] { return received_ == expected; });
        return std::exchange(received_, {});
    }
    int WaitUps(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kBound, [&] { return ups_ >= count; });
        return ups_;
    }
    int WaitDowns(int count) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kBound, [&] { return downs_ >= count; });
        return downs_;
    }

private:
    static constexpr std::chrono::seconds kBound{5};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::string received_;
    int ups_ = 0;
    int downs_ = 0;
};
