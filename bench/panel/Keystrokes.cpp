/*
 * Times how long one posted keystroke keeps the event loop from coming round. TypingFields
 * prepares two fields in the same starting state, and TypedKeystroke and TextAfterTyped give the
 * key and the expected text for step i. StallOf runs a nested loop on the GUI thread, so the steps
 * must be taken in order from 0.
 */
#include "panel/Keystrokes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <chrono>

#include "common/Fail.h"
#include "ui/DialogBuilder.h"

namespace {
// The window lasts at least this long and at least this many passes after the keystroke.
constexpr auto kSettle = std::chrono::milliseconds(1);
// Counted only once kSettle has passed, as the && in StallOf skips the increment before that.
constexpr int kSettlePasses = 20;

constexpr Keystroke kTyped[] = {{Qt::Key_2, "2"}, {Qt::Key_Backspace, "\b"}};

void Post(QWidget* field, QEvent::Type type, const Keystroke& keystroke) {
    QCoreApplication::postEvent(field, new QKeyEvent(type, keystroke.key, Qt::NoModifier,
                                                     QString::fromLatin1(keystroke.text)));
}
}  // namespace

TypingFields::TypingFields(QWidget* mainWindow, const char* bench)
    : ours(Control<QLineEdit>(mainWindow, kDeviceField)),
      plain(new QLineEdit(QStringLiteral("1"), &dialog_)) {
    // TextAfterTyped holds only for a field that starts with "1".
    if (!ours || ours->text() != QLatin1String("1")) BenchFail(bench, "no device field with 1");
    dialog_.show();
    for (QLineEdit* field : {ours, plain}) field->end(false);
}

const Keystroke& TypedKeystroke(int i) { return kTyped[i % 2]; }

const char* TextAfterTyped(int i) { return i % 2 == 0 ? "12" : "1"; }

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
        // The first firing only posts the key, so the loop is already running when timing starts;
        // the next firing closes the first gap.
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
