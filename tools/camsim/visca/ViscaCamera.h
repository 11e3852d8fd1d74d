#pragma once
// A simulated VISCA camera, decoded here on its own (not with the panel's codec), so that it
// stays an independent check: one message in, its replies out. It drives its position under
// the pan/tilt drive at the speeds asked, zooms, keeps presets, answers the position
// inquiries, and acknowledges and then completes each command. Faults: "buffer full" for a
// motion while a drive runs, a restart after which every message is a sequence error until a
// RESET, no replies at all.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "SimClock.h"

struct ViscaFaults {
    bool busyWhileMoving = false;  // a motion during a drive answers "buffer full"
    bool silent = false;           // no replies at all
    long restartAfter = 0;         // a restart after this many commands (0: never)
};

// One answer of the camera: a bare VISCA message, or over IP a payload with its header's type.
struct ViscaOut {
    uint16_t payloadType = 0x0111;  // a VISCA reply; 0x0201 a control reply
    std::vector<uint8_t> bytes;
};

struct ViscaHandled {
    std::string line;  // what the log shows for the message
    std::vector<ViscaOut> replies;
};

class ViscaCamera {
public:
    ViscaCamera(const SimClock& clock, ViscaFaults faults) : clock_(clock), faults_(faults) {}

    // A bare message (a serial line, raw UDP or TCP) from its first byte to FF.
    ViscaHandled Message(std::span<const uint8_t> message);
    // One VISCA over IP datagram; the replies carry its sequence number.
    ViscaHandled Datagram(std::span<const uint8_t> datagram);

    struct Position {
        int pan = 0;
        int tilt = 0;
        int zoom = 0;
    };
    Position Now();
    // "pan=.. tilt=.. zoom=.. moving=pan|-"
    std::string StateText();
    int Address() const { return address_; }

private:
    void Advance();
    ViscaHandled Command(std::span<const uint8_t> m);
    std::vector<uint8_t> Reply(std::initializer_list<uint8_t> body) const;

    const SimClock& clock_;
    const ViscaFaults faults_;
    int address_ = 1;
    SimClock::TimePoint last_{};
    bool started_ = false;
    double pan_ = 0, tilt_ = 0, zoom_ = 0;
    int panStep_ = 0, tiltStep_ = 0, zoomStep_ = 0;  // signed units a second
    std::array<std::optional<Position>, 128> presets_{};
    long commands_ = 0;
    bool restarted_ = false;
    bool manualFocus_ = false;
};
