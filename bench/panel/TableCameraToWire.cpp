// A camera of the table beside a number the table does not list: a press on "Left" until its
// datagram reaches that camera's own socket, against the same press for the configured
// endpoint, interleaved. Then a change of the selected camera through the device-number field
// (the selection, the stop of a moving camera, the endpoint's set-up, the lamp) against the
// bare assignment and endpoint set-up the field's handler made before.
#include <QCoreApplication>
#include <QTest>

#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "protocol/TableChange.h"

namespace {
constexpr int kConfiguredEndpoint = 11;
constexpr int kTableEndpoint = 12;
constexpr uint8_t kConfiguredNumber = 1;
constexpr uint8_t kTableNumber = 2;
constexpr int kWarmUp = 50;
constexpr const char* kBench = "table camera to wire";
}  // namespace

void BenchTableCameraToWire(int presses) {
    PanelWithCamera rig(kConfiguredEndpoint, kBench);
    LoopbackSocket tableCamera(kTableEndpoint);
    tableCamera.StampArrivals();
    ProcessState& state = rig.panel.state;
    ApplyCameraTable(
        state.dispatcher, state.routes,
        CameraTable{{{kTableNumber,
                      "bench",
                      CameraKind::PelcoD,
                      UdpLineConfig{LoopbackAddress(kTableEndpoint), tableCamera.Port()},
                      kTableNumber,
                      {},
                      {}}}});
    std::vector<double> table;
    std::vector<double> configured;
    for (int i = 0; i < kWarmUp + presses; ++i) {
        state.session.deviceAddress = kTableNumber;
        const double ours = PressToWire(rig.left, tableCamera, kBench);
        state.session.deviceAddress = kConfiguredNumber;
        const double before = PressToWire(rig.left, rig.camera, kBench);
        if (i < kWarmUp) continue;
        table.push_back(ours);
        configured.push_back(before);
    }
    const Summary t = Summarise(table);
    const Summary c = Summarise(configured);
    PrintRow({"table camera press to wire, median", t.median, c.median, "us", "<= 1.1x",
              MetIf(t.median <= 1.1 * c.median)});
    PrintRow({"table camera press to wire, p99", t.p99, c.p99, "us", "-", Verdict::Info});

    std::vector<double> field;
    std::vector<double> bare;
    for (int i = 0; i < kWarmUp + presses; ++i) {
        const uint8_t next = i % 2 == 0 ? kTableNumber : kConfiguredNumber;
        const int64_t typed = WallNs();
        rig.panel.window->SelectDevice(next);
        const int64_t selected = WallNs();
        state.session.deviceAddress = next == kTableNumber ? kConfiguredNumber : kTableNumber;
        state.dispatcher.FollowDeviceAddress();
        const int64_t assigned = WallNs();
        QCoreApplication::processEvents();
        if (i < kWarmUp) continue;
        field.push_back(static_cast<double>(selected - typed) / 1000.0);
        bare.push_back(static_cast<double>(assigned - selected) / 1000.0);
    }
    const Summary f = Summarise(field);
    const Summary b = Summarise(bare);
    PrintRow({"selection change through the field, median", f.median, b.median, "us", "-",
              Verdict::Info});
}
