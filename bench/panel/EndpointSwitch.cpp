// Press to wire when the press switches endpoint: the current endpoint is another one (as a
// frame relayed from the serial line for a camera of endpoint 2 leaves it), so the press sets
// the network link up again, a new listener and receive chain included, before its frame goes
// out. The baseline is the same press with the current endpoint already the camera's.
//
// Both are timed to the kernel's stamp on a loopback tap rather than at a camera's socket: a
// socket of our own on IPPort would keep the panel's listener from binding, and the set-up
// would skip the work it does on a real network.
#include "common/LoopbackTap.h"
#include "common/Report.h"
#include "common/Stats.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "panel/Presses.h"
#include "ui/DialogBuilder.h"

namespace {
constexpr int kCameraEndpoint = 51;  // endpoint 1; endpoint 2 is the next address
constexpr int kWarmUp = 20;
constexpr const char* kBench = "press with an endpoint switch";
}  // namespace

void BenchPressWithSwitch(int presses) {
    if (!LoopbackTap::Available()) {
        PrintRow({"press to wire with an endpoint switch: needs root for the loopback tap", 0, 0,
                  "", "<= 2x", Verdict::Info});
        return;
    }
    const uint16_t port = FreeUdpPort();
    LoopbackTap wire(LoopbackAddress(kCameraEndpoint), port);
    LivePanel panel(BenchProfile{kCameraEndpoint, port, false, {}});
    auto* left = Control<CPtzButton>(panel.window.get(), 1033);
    if (!left) BenchFail(kBench, "no control 1033");
    const uint32_t otherEndpoint = LoopbackAddress(kCameraEndpoint + 1);

    std::vector<double> switching;
    std::vector<double> staying;
    // Interleaved, so both see the same state of the machine.
    for (int i = 0; i < kWarmUp + presses; ++i) {
        const double stay = PressToWire(left, wire, kBench);
        panel.state.session.currentEndpoint = otherEndpoint;
        const double change = PressToWire(left, wire, kBench);
        if (i < kWarmUp) continue;
        staying.push_back(stay);
        switching.push_back(change);
    }
    // Every set-up must have bound its listener: no "Ошибка настройки соединения (4)".
    if (!panel.boxes.Texts().empty()) BenchFail(kBench, panel.boxes.Texts().front().c_str());
    PrintMedianAndP99("press to wire with an endpoint switch", Summarise(switching),
                      Summarise(staying), "us", 2);
}
