#pragma once
// Word from the system that input devices came or went, so the joystick drive opens a new one
// without a poll: inotify on /dev/input on Linux (with or without udev), the device-change
// broadcast to the top-level windows on Windows. Nothing wakes while nothing changes.
#include <functional>
#include <memory>

class Log;

class DeviceArrivals {
public:
    virtual ~DeviceArrivals() = default;
};

// changed runs on the UI thread at each change, and a few times more within 4 s: the system
// may still be setting the new device up (permissions, udev) when the first word comes.
std::unique_ptr<DeviceArrivals> WatchDeviceArrivals(std::function<void()> changed, Log& log);

// The change and its late repeats.
void AnnounceChange(const std::function<void()>& changed);
