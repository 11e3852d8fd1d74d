// Button to wire: the operator presses "Left"; the clock stops when the pan-left datagram
// reaches the camera's socket (the kernel's arrival stamp). Each press is released before the
// next, and the stop frame it sends is taken off the socket.
#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>

#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "protocol/Commands.h"
#include "ui/DialogBuilder.h"
#include "ui/MainWindowControls.h"
#include "ui/PtzButton.h"

namespace {
constexpr int kCameraEndpoint = 11;
constexpr int kWarmUp = 50;
constexpr const char* kBench = "button to wire";

[[noreturn]] void Fail(const char* what) { BenchFail(kBench, what); }

Arrival Expect(LoopbackSocket& camera, uint8_t command2, const char* what) {
    return ExpectFrame(camera, command2, kBench, what);
}

// What Qt itself costs: a plain push button in a bare dialog whose pressed() sends the frame
// and whose released() the stop.
struct PlainButton {
    QDialog dialog;
    QPushButton* button = new QPushButton(QStringLiteral("Left"), &dialog);
    LoopbackSocket socket{1};

    PlainButton(uint32_t address, uint16_t port) {
        const auto frame = MotionFrame(Motion::PanLeft, 1, 50).Bytes();
        const auto stop = StopFrame(1).Bytes();
        QObject::connect(button, &QPushButton::pressed, [this, frame, address, port] {
            if (!socket.SendTo(frame.data(), frame.size(), address, port)) Fail("plain sendto");
        });
        QObject::connect(button, &QPushButton::released, [this, stop, address, port] {
            if (!socket.SendTo(stop.data(), stop.size(), address, port)) Fail("plain sendto");
        });
        dialog.show();
    }
};
}  // namespace

void BenchButtonToWire(int presses) {
    PanelWithCamera rig(kCameraEndpoint, kBench);
    LoopbackSocket& camera = rig.camera;
    const uint16_t port = rig.port;

    LoopbackSocket bare(1);
    PlainButton plainButton(LoopbackAddress(kCameraEndpoint), port);
    const auto stop = StopFrame(1).Bytes();
    std::vector<double> ours;
    std::vector<double> ourReleases;
    std::vector<double> baseline;
    std::vector<double> qtFloor;
    std::vector<double> qtReleases;
    // Interleaved, so both see the same state of the machine.
    for (int i = 0; i < kWarmUp + presses; ++i) {
        const HoldTimes hold = HoldToWire(rig.left, camera, kBench);

        const int64_t sent = WallNs();
        if (!bare.SendTo(stop.data(), stop.size(), LoopbackAddress(kCameraEndpoint), port))
            Fail("bare sendto");
        const Arrival plain = Expect(camera, kStop, "no bare datagram");

        const int64_t plainPressed = WallNs();
        QTest::mousePress(plainButton.button, Qt::LeftButton);
        const Arrival floor = Expect(camera, kPanLeft, "no datagram from the plain button");
        QCoreApplication::processEvents();
        const int64_t plainReleased = WallNs();
        QTest::mouseRelease(plainButton.button, Qt::LeftButton);
        const Arrival plainStop = Expect(camera, kStop, "no stop from the plain button");
        QCoreApplication::processEvents();
        if (i < kWarmUp) continue;
        ours.push_back(hold.press);
        ourReleases.push_back(hold.release);
        baseline.push_back(Micros(sent, plain.stampNs));
        qtFloor.push_back(Micros(plainPressed, floor.stampNs));
        qtReleases.push_back(Micros(plainReleased, plainStop.stampNs));
    }
    const Summary o = Summarise(ours);
    const Summary r = Summarise(ourReleases);
    const Summary b = Summarise(baseline);
    const Summary q = Summarise(qtFloor);
    const Summary qr = Summarise(qtReleases);
    Row median{"button to wire, median", o.median, b.median, "us", "<= 3x", Verdict::Info};
    median.verdict = MetIf(o.median <= 3 * b.median);
    PrintRow(median);
    PrintRow({"button to wire, p99", o.p99, b.p99, "us", "< 1000 us", MetIf(o.p99 < 1000)});
    PrintRow({"button to wire vs a plain Qt button, median", o.median, q.median, "us", "-",
              Verdict::Info});
    // The release's stop goes the same way as the press's command, before the button's paint.
    Row release{"button release to wire, median", r.median, b.median, "us", "<= 3x", Verdict::Info};
    release.verdict = MetIf(r.median <= 3 * b.median);
    PrintRow(release);
    PrintRow({"button release to wire, p99", r.p99, b.p99, "us", "< 1000 us", MetIf(r.p99 < 1000)});
    PrintRow({"button release vs the press, median", r.median, o.median, "us", "<= 1.2x",
              MetIf(r.median <= 1.2 * o.median)});
    PrintRow({"button release vs a plain Qt button, median", r.median, qr.median, "us", "-",
              Verdict::Info});
}
