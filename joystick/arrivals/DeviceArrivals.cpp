#include "joystick/arrivals/DeviceArrivals.h"

#include <QTimer>
#include <chrono>

namespace {
// Long enough for udev to set a new node's permissions, short enough not to be noticed.
constexpr std::chrono::milliseconds kFirstRepeat{300};
constexpr std::chrono::milliseconds kSecondRepeat{1500};
}  // namespace

void AnnounceChange(const std::function<void()>& changed) {
    changed();
    QTimer::singleShot(kFirstRepeat, changed);
    QTimer::singleShot(kSecondRepeat, changed);
}
