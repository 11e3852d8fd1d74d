/*
 * Opens a pseudo-terminal pair and drives its master side with plain write, poll and read, while
 * the path of the slave is kept for whoever opens it. Both descriptors are -1 once opening has
 * failed or the device has vanished, and the destructor and Vanish close only those that are not
 * negative.
 */
#include "PtyDevice.h"

#include <gtest/gtest.h>
#include <limits.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

PtyDevice::PtyDevice() {
    char name[PATH_MAX];
    if (openpty(&master_, &slave_, name, nullptr, nullptr) < 0) {
        ADD_FAILURE() << "openpty: " << std::strerror(errno);
        master_ = slave_ = -1;
        return;
    }
    path_ = name;
}

PtyDevice::~PtyDevice() {
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
}

void PtyDevice::Send(const std::vector<uint8_t>& bytes) {
    const ssize_t written = write(master_, bytes.data(), bytes.size());
    ASSERT_EQ(written, static_cast<ssize_t>(bytes.size())) << std::strerror(errno);
}

std::optional<std::vector<uint8_t>> PtyDevice::Receive(size_t n) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::vector<uint8_t> bytes;
    // The deadline is fixed once, so each round polls only for what is left of the 5 s.
    while (bytes.size() < n) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{master_, POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return std::nullopt;
        }
        uint8_t chunk[64];
        // Takes no more than is still missing, so bytes beyond n stay in the terminal for the next
        // Receive.
        const ssize_t got = read(master_, chunk, std::min(sizeof chunk, n - bytes.size()));
        if (got <= 0) return std::nullopt;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

void PtyDevice::Vanish() {
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
    master_ = slave_ = -1;
}
