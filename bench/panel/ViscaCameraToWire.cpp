// A VISCA camera of the table (raw VISCA on its own UDP socket, 127.0.0.13) beside a Pelco D
// camera of the table (127.0.0.12): a press on "Left" until the drive packet reaches the
// camera's socket, against the Pelco press, interleaved. The VISCA camera answers nothing, so it
// withholds every acknowledgement and completion: the release's stop must still go out at once.
#include <QCoreApplication>
#include <QMetaObject>
#include <QTest>

#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "links/TableViscaPorts.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "platform/qt/QtOneShotTimer.h"
#include "protocol/TableChange.h"

namespace {
constexpr int kPelcoEndpoint = 12;
constexpr int kViscaEndpoint = 13;
constexpr uint8_t kPelcoNumber = 2;
constexpr uint8_t kViscaNumber = 3;
constexpr int kWarmUp = 50;
constexpr const char* kBench = "VISCA camera to wire";

// The next packet, which must be a pan/tilt drive (8x 01 06 01 VV WW 0p 0t FF) moving (left) or
// stopped (03 03).
Arrival ExpectDrive(LoopbackSocket& camera, bool stop, const char* what) {
    const auto arrival = camera.Receive(kArrivalTimeoutMs);
    const bool drive = arrival && arrival->bytes.size() == 9 && arrival->bytes[1] == 0x01 &&
                       arrival->bytes[2] == 0x06 && arrival->bytes[3] == 0x01;
    if (!drive || (arrival->bytes[6] == 0x03 && arrival->bytes[7] == 0x03) != stop)
        BenchFail(kBench, what);
    return *arrival;
}
}  // namespace

void BenchViscaCameraToWire(int presses) {
    PanelWithCamera rig(11, kBench);
    LoopbackSocket pelco(kPelcoEndpoint);
    LoopbackSocket visca(kViscaEndpoint);
    pelco.StampArrivals();
    visca.StampArrivals();
    ProcessState& state = rig.panel.state;
    TableViscaPorts ports(rig.panel.profile, *rig.panel.serialOs, [](std::function<void()> call) {
        QMetaObject::invokeMethod(qApp, std::move(call), Qt::QueuedConnection);
    });
    state.routes.ServeVisca(&ports, QtTimerFactory());
    CameraEntry viscaEntry{kViscaNumber,
                           "visca",
                           CameraKind::Visca,
                           UdpLineConfig{LoopbackAddress(kViscaEndpoint), visca.Port()},
                           1,
                           {},
                           {}};
    viscaEntry.visca.transport = ViscaTransport::RawUdp;
    ApplyCameraTable(state.dispatcher, state.routes,
                     CameraTable{{{kPelcoNumber,
                                   "pelco",
                                   CameraKind::PelcoD,
                                   UdpLineConfig{LoopbackAddress(kPelcoEndpoint), pelco.Port()},
                                   kPelcoNumber,
                                   {},
                                   {}},
                                  viscaEntry}});
    QCoreApplication::processEvents();  // the VISCA link's reader is up

    std::vector<double> viscaPress, viscaRelease, pelcoPress;
    for (int i = 0; i < kWarmUp + presses; ++i) {
        state.session.deviceAddress = kViscaNumber;
        const int64_t pressed = WallNs();
        QTest::mousePress(rig.left, Qt::LeftButton);
        const Arrival motion = ExpectDrive(visca, false, "no VISCA drive packet");
        QCoreApplication::processEvents();
        const int64_t released = WallNs();
        QTest::mouseRelease(rig.left, Qt::LeftButton);
        const Arrival stop = ExpectDrive(visca, true, "no VISCA stop packet");
        QCoreApplication::processEvents();
        state.session.deviceAddress = kPelcoNumber;
        const double before = PressToWire(rig.left, pelco, kBench);
        if (i < kWarmUp) continue;
        viscaPress.push_back(Micros(pressed, motion.stampNs));
        viscaRelease.push_back(Micros(released, stop.stampNs));
        pelcoPress.push_back(before);
    }
    state.routes.ServeVisca(nullptr, {});
    const Summary p = Summarise(viscaPress);
    const Summary r = Summarise(viscaRelease);
    const Summary c = Summarise(pelcoPress);
    PrintRow({"VISCA press to wire, median", p.median, c.median, "us", "<= 1.5x",
              MetIf(p.median <= 1.5 * c.median)});
    PrintRow({"VISCA press to wire, p99", p.p99, c.p99, "us", "-", Verdict::Info});
    PrintRow({"VISCA release to wire, no completion, median", r.median, c.median, "us",
              "<= 1000 us", MetIf(r.median <= 1000.0)});
    PrintRow({"VISCA release to wire, no completion, p99", r.p99, c.p99, "us", "< 1000 us",
              MetIf(r.p99 < 1000.0)});
}
