// The in-process benchmarks: the real main window over the real links, the GUI thread
// processing events as in the program.
#include <QApplication>
#include <cstdlib>
#include <cstring>

#include "panel/Benches.h"

namespace {
QtMessageHandler forward = nullptr;

// The offscreen platform keeps no opacity and says so at every fade-in step.
void DropOpacityNotices(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("opacity"))) return;
    if (forward) forward(type, context, text);
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    forward = qInstallMessageHandler(DropOpacityNotices);
    // [--quick] [button|switch|keystroke|relay|net|monitor|stick|sweep|ipcam|table|visca]:
    // shorter runs, one benchmark only.
    bool quick = false;
    const char* only = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0)
            quick = true;
        else
            only = argv[i];
    }
    const auto wanted = [only](const char* name) { return !only || std::strcmp(only, name) == 0; };
    if (wanted("button")) BenchButtonToWire(quick ? 200 : 2000);
    if (wanted("switch")) BenchPressWithSwitch(quick ? 100 : 500);
    if (wanted("keystroke")) BenchKeystrokeStall(quick ? 40 : 200);
    if (wanted("relay")) BenchSerialRelay(quick ? 200 : 2000, quick ? 5000 : 100000);
    if (wanted("net")) BenchNetReceive(quick ? 5000 : 100000, 10000, quick ? 1 : 3);
    if (wanted("monitor")) BenchLineMonitor(quick ? 200 : 2000, quick ? 40 : 200);
    if (wanted("stick")) BenchStickToWire(quick ? 200 : 2000, quick ? 1 : 5);
    if (wanted("sweep")) BenchStickSweep();
    if (wanted("ipcam")) BenchIpCameraToWire(quick ? 200 : 1000);
    if (wanted("table")) BenchTableCameraToWire(quick ? 200 : 2000);
    if (wanted("visca")) BenchViscaCameraToWire(quick ? 200 : 2000);
    return EXIT_SUCCESS;
}
