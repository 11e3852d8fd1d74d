// The user-interface stall of one keystroke in "Номер уст-ва" (panel/Keystrokes.h). Every
// keystroke changes the device number ("1" and "12" in turn), so every one sets the network
// link up again. The baseline is the same keystroke in a plain QLineEdit of a bare dialog.
#include <QDialog>
#include <QLineEdit>

#include "common/Fail.h"
#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "panel/Benches.h"
#include "panel/Keystrokes.h"
#include "panel/LivePanel.h"
#include "ui/DialogBuilder.h"

namespace {
constexpr int kFirstEndpoint = 61;
constexpr int kWarmUp = 10;
constexpr const char* kBench = "keystroke stall";

// The field must show what was typed: the keystroke reached it.
void Check(QLineEdit* field, const char* expected, const char* whose) {
    if (field->text() != QLatin1String(expected)) BenchFail(kBench, whose);
}
}  // namespace

void BenchKeystrokeStall(int keystrokes) {
    LivePanel panel(BenchProfile{kFirstEndpoint, FreeUdpPort(), false, {}});
    TypingFields fields(panel.window.get(), kBench);
    QLineEdit* ours = fields.ours;
    QLineEdit* plain = fields.plain;

    std::vector<double> stalls;
    std::vector<double> baseline;
    // Interleaved, so both see the same state of the machine.
    for (int i = 0; i < kWarmUp + keystrokes; ++i) {
        const Keystroke& keystroke = TypedKeystroke(i);
        const char* expected = TextAfterTyped(i);
        const double stall = StallOf(ours, keystroke);
        Check(ours, expected, "the device field did not take the keystroke");
        const double plainStall = StallOf(plain, keystroke);
        Check(plain, expected, "the plain field did not take the keystroke");
        if (i < kWarmUp) continue;
        stalls.push_back(stall);
        baseline.push_back(plainStall);
    }
    if (!panel.boxes.Texts().empty()) BenchFail(kBench, panel.boxes.Texts().front().c_str());
    const Summary o = Summarise(stalls);
    const Summary b = Summarise(baseline);
    PrintRow({"keystroke in \"Номер уст-ва\": UI stall, median", o.median, b.median, "ms",
              "<= 5 ms, <= 3x", MetIf(o.median <= 5 && o.median <= 3 * b.median)});
    PrintRow(
        {"keystroke in \"Номер уст-ва\": UI stall, p99", o.p99, b.p99, "ms", "-", Verdict::Info});
}
