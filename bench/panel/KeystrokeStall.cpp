// The user-interface stall of one keystroke in "Номер уст-ва": the longest the GUI thread goes
// without coming back to its event loop, from the keystroke until its effects have settled.
// Every keystroke changes the device number ("1" and "12" in turn), so every one sets the
// network link up again. The baseline is the same keystroke in a plain QLineEdit of a bare
// dialog.
//
// A 0 ms timer fires on every pass of the loop; the keystroke is posted to the field as the
// platform's input is, and the gap between two firings is how long the loop was held up. The
// window is kept short, so that on a busy machine it seldom takes in the scheduler handing the
// CPU to another process; it still spans the passes that handle the key and paint its effect.
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "common/Fail.h"
#include "common/Report.h"
#include "common/Stats.h"
#include "common/Udp.h"
#include "panel/Benches.h"
#include "panel/LivePanel.h"
#include "ui/DialogBuilder.h"

namespace {
constexpr int kFirstEndpoint = 61;
constexpr int kDeviceField = 1044;
constexpr int kWarmUp = 10;
// The window lasts at least this long and at least this many passes after the keystroke.
constexpr auto kSettle = std::chrono::milliseconds(1);
constexpr int kSettlePasses = 20;
constexpr const char* kBench = "keystroke stall";

struct Keystroke {
    int key;
    const char* text;
};
// Typed one after the other: "1" becomes "12", then "1" again.
constexpr Keystroke kTyped[] = {{Qt::Key_2, "2"}, {Qt::Key_Backspace, "\b"}};

void Post(QWidget* field, QEvent::Type type, const Keystroke& keystroke) {
    QCoreApplication::postEvent(field, new QKeyEvent(type, keystroke.key, Qt::NoModifier,
                                                     QString::fromLatin1(keystroke.text)));
}

// Milliseconds of the longest gap between two passes of the event loop, from the keystroke
// until kSettle and kSettlePasses after it.
double StallOf(QLineEdit* field, const Keystroke& keystroke) {
    using Clock = std::chrono::steady_clock;
    QEventLoop loop;
    QTimer beat;
    beat.setInterval(0);
    Clock::time_point posted{};
    Clock::time_point last{};
    Clock::duration longest{};
    int passes = 0;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        if (posted == Clock::time_point{}) {
            posted = now;
            Post(field, QEvent::KeyPress, keystroke);
            Post(field, QEvent::KeyRelease, keystroke);
        } else {
            longest = std::max(longest, now - last);
            if (now - posted >= kSettle && ++passes >= kSettlePasses) loop.quit();
        }
        last = now;
    });
    beat.start();
    loop.exec();
    return std::chrono::duration<double, std::milli>(longest).count();
}

// The field must show what was typed: the keystroke reached it.
void Check(QLineEdit* field, const char* expected, const char* whose) {
    if (field->text() != QLatin1String(expected)) BenchFail(kBench, whose);
}
}  // namespace

void BenchKeystrokeStall(int keystrokes) {
    LivePanel panel(BenchProfile{kFirstEndpoint, FreeUdpPort(), false, {}});
    auto* ours = Control<QLineEdit>(panel.window.get(), kDeviceField);
    if (!ours || ours->text() != QLatin1String("1")) BenchFail(kBench, "no device field with 1");
    QDialog dialog;
    auto* plain = new QLineEdit(QStringLiteral("1"), &dialog);
    dialog.show();
    for (QLineEdit* field : {ours, plain}) field->end(false);

    std::vector<double> stalls;
    std::vector<double> baseline;
    // Interleaved, so both see the same state of the machine.
    for (int i = 0; i < kWarmUp + keystrokes; ++i) {
        const Keystroke& keystroke = kTyped[i % 2];
        const char* expected = i % 2 == 0 ? "12" : "1";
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
