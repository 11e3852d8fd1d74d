#include "model/SelectedCamera.h"

bool SelectedCamera::Select(int number) {
    if (!Valid(number)) return false;
    const uint8_t before = session_.deviceAddress;
    if (before == number) return true;
    session_.deviceAddress = static_cast<uint8_t>(number);
    // A copy: an observer may forget itself while it is told.
    const auto observers = observers_;
    for (const auto& [key, changed] : observers) changed(before, session_.deviceAddress);
    return true;
}

int SelectedCamera::Observe(Changed changed) {
    observers_[nextKey_] = std::move(changed);
    return nextKey_++;
}
