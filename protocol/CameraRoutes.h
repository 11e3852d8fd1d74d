#pragma once
// The one answer to "device N: which drive, which link, what can it do". Everything that sends
// to a camera or shows where it goes asks here: the dispatcher, the line monitor, the position
// reading, the device-number lamp, the joystick. None keeps its own list.
#include <cstdint>
#include <functional>
#include <string>

#include "model/CameraTable.h"
#include "protocol/CameraDrive.h"
#include "protocol/LineEvent.h"

namespace visca {
class TableViscaDrive;
}

struct CameraRoute {
    // Where the number was found: not listed (the configured way), the camera table, or the
    // IP cameras (which win over a table entry of the same number).
    enum class Source : uint8_t { Configured, Table, Onvif };

    Source source = Source::Configured;
    CameraKind kind = CameraKind::PelcoD;
    CameraDrive* drive = nullptr;  // never null
    // Where its frames go now (Kind::None for an IP camera, which the monitor shows by its own
    // rows).
    LineLink link;
    CameraCapabilities can;
    // Why its line cannot be used now (the system's reason); empty when it can.
    std::string lineFault;
    // A table entry of the same number that the IP camera's entry overrides.
    bool tableEntryIgnored = false;
    // The look after its last stop found it still moving, and it was stopped again.
    bool movedAfterStop = false;
    // A VISCA camera of the table: its session's state and a refused preset, for the lamp and
    // the cameras' window; null for the other kinds.
    const visca::TableViscaDrive* visca = nullptr;
};

class CameraRoutes {
public:
    virtual ~CameraRoutes() = default;
    virtual CameraRoute RouteOf(uint8_t number) = 0;
    // Called after every change of the routes (the table, the IP cameras, a line's fault);
    // returns a key for Forget.
    virtual int Observe(std::function<void()> changed) = 0;
    virtual void Forget(int key) = 0;
};
