#pragma once
// The links of the camera table's VISCA cameras as the routes see them: links/ opens the real
// ones (TableViscaPorts), whose reader threads hand every event to the UI thread by a queued
// call; the tests record.
#include <memory>
#include <span>
#include <string>

#include "model/CameraTable.h"
#include "protocol/LineEvent.h"
#include "protocol/visca/ViscaSession.h"

namespace visca {

// What a camera's link tells, always on the UI thread.
class PortEvents {
public:
    virtual ~PortEvents() = default;
    virtual void Received(std::span<const uint8_t> bytes) = 0;
    virtual void Up() = 0;
    virtual void Down(const std::string& why) = 0;
};

// One camera's link; gone, its reader is joined and nothing more is told.
class Port : public Transport {
public:
    // Where its packets go, for the line monitor.
    virtual LineLink Link() const = 0;
    // Why it could not be opened or could not send last; empty while it works.
    virtual std::string Fault() const = 0;
};

class Ports {
public:
    virtual ~Ports() = default;
    // The link of a VISCA entry, started at once (a port that cannot be opened is tried again
    // at its next send).
    virtual std::unique_ptr<Port> Open(const CameraEntry& entry, PortEvents& events) = 0;
};

}  // namespace visca
