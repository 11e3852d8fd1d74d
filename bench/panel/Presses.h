#pragma once
// One press of the panel's "Left" button, timed from the press until its pan-left datagram is
// stamped by the kernel; the release follows, timed until its stop datagram is.
#include <QCoreApplication>
#include <QTest>

#include "common/Fail.h"
#include "common/Udp.h"
#include "ui/PtzButton.h"

inline constexpr int kArrivalTimeoutMs = 2000;
inline constexpr uint8_t kPanLeft = 0x04;
inline constexpr uint8_t kStop = 0x00;

inline double Micros(int64_t from, int64_t to) { return static_cast<double>(to - from) / 1000.0; }

// The next datagram that wire (a camera's socket or a tap) sees, which must be a frame whose
// command 2 byte is command2.
template <typename Wire>
Arrival ExpectFrame(Wire& wire, uint8_t command2, const char* bench, const char* what) {
    const auto arrival = wire.Receive(kArrivalTimeoutMs);
    if (!arrival || arrival->bytes.size() != 7 || arrival->bytes[3] != command2)
        BenchFail(bench, what);
    return *arrival;
}

// Microseconds from the press of the button until its pan-left datagram reached wire, and
// from its release until the stop datagram did.
struct HoldTimes {
    double press;
    double release;
};

template <typename Wire>
HoldTimes HoldToWire(CPtzButton* left, Wire& wire, const char* bench) {
    const int64_t pressed = WallNs();
    QTest::mousePress(left, Qt::LeftButton);
    const Arrival motion = ExpectFrame(wire, kPanLeft, bench, "no pan-left datagram");
    QCoreApplication::processEvents();  // the pressed look painted, as in a real hold
    const int64_t released = WallNs();
    QTest::mouseRelease(left, Qt::LeftButton);
    const Arrival stop = ExpectFrame(wire, kStop, bench, "no stop datagram");
    QCoreApplication::processEvents();  // repaints between presses, as in a real run
    return {Micros(pressed, motion.stampNs), Micros(released, stop.stampNs)};
}

template <typename Wire>
double PressToWire(CPtzButton* left, Wire& wire, const char* bench) {
    return HoldToWire(left, wire, bench).press;
}
