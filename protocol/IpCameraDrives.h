#pragma once
// The cameras driven over IP instead of a Pelco link, by device number: the dispatcher asks
// here before it builds a frame, and a number that names such a camera goes to its drive.
#include <cstdint>

class CameraInput;

class IpCameraDrives {
public:
    virtual ~IpCameraDrives() = default;
    // The drive of the IP camera with that device number; null when the number goes the
    // Pelco way.
    virtual CameraInput* DriveOf(uint8_t address) = 0;
    // Asks the IP camera of that device number where it points; false when the number is no
    // IP camera.
    virtual bool QueryPosition(uint8_t address) = 0;
};
