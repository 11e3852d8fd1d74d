#pragma once
// The IP cameras a rig's routes are built over: the routes take them once, at construction, and
// the test names the cameras it serves later (none at first), as the program's are always there.
#include "protocol/IpCameraDrives.h"

class ServedIpCameras : public IpCameraDrives {
public:
    void Serve(IpCameraDrives* cameras) { cameras_ = cameras; }
    CameraInput* DriveOf(uint8_t address) override {
        return cameras_ == nullptr ? nullptr : cameras_->DriveOf(address);
    }
    bool QueryPosition(uint8_t address) override {
        return cameras_ != nullptr && cameras_->QueryPosition(address);
    }

private:
    IpCameraDrives* cameras_ = nullptr;
};
