#pragma once
// The real links of the camera table's VISCA cameras: a UDP socket (VISCA over IP or raw), a TCP
// connection, or a serial port, each with its own reader thread. What a reader hears is handed
// to the UI thread by the queued call it is given, so the sessions see it there; a link gone
// drops what was still queued for it.
#include <functional>

#include "protocol/visca/ViscaPorts.h"

class Profile;
class SerialOs;

// Runs the call later on the UI thread; callable from any thread.
using QueuedCall = std::function<void(std::function<void()>)>;

class TableViscaPorts final : public visca::Ports {
public:
    TableViscaPorts(Profile& profile, SerialOs& os, QueuedCall queue)
        : profile_(profile), os_(os), queue_(std::move(queue)) {}

    std::unique_ptr<visca::Port> Open(const CameraEntry& entry, visca::PortEvents& events) override;

private:
    Profile& profile_;
    SerialOs& os_;
    QueuedCall queue_;
};
