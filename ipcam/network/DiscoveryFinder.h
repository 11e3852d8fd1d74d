#pragma once
// The search for cameras over WS-Discovery: a multicast probe on every interface and, when
// typed, a unicast one, listened to for three seconds.
#include "ipcam/CameraFinder.h"
#include "onvif/net/CameraDiscovery.h"

class DiscoveryFinder final : public CameraFinder {
public:
    explicit DiscoveryFinder(TimerFactory timers) : discovery_(std::move(timers)) {}
    // A search still running is dropped for the new one.
    void Find(const QString& host, std::function<void(const FoundCamera&)> found,
              std::function<void()> finished) override;

private:
    onvif::CameraDiscovery discovery_;
    QMetaObject::Connection foundConnection_;
    QMetaObject::Connection finishedConnection_;
};
