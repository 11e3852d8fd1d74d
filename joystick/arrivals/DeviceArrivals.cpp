#include "joystick/arrivals/DeviceArrivals.h"

#include <QTimer>
#include <array>
#include <chrono>

namespace {
// The first for udev to set a new node's permissions; the last after SDL's own scan of
// /dev/input (where SDL had no inotify, /dev/input not existing when it started) may run again:
// it scans at most every 3 s.
constexpr std::array<std::chrono::milliseconds, 3> kRepeats{std::chrono::milliseconds{300},
                                                            std::chrono::milliseconds{1500},
                                                            std::chrono::milliseconds{3500}};
}  // namespace

void AnnounceChange(const std::function<void()>& changed) {
    changed();
    for (const std::chrono::milliseconds repeat : kRepeats) QTimer::singleShot(repeat, changed);
}
