// The keyboard drive's presses and stops however the desktop repeats a held key: as presses
// without releases, or as release/press pairs told apart by the holdback.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <string>
#include <variant>
#include <vector>

#include "support/ManualTimer.h"
#include "support/WindowTestKit.h"
#include "ui/KeyboardDrive.h"

namespace {

using Events = std::vector<std::string>;

struct Down {
    // A Qt::Key value, kept as a plain int so that the same step type serves for whichever key a
    // row plays.
    int key;
};
struct Up {
    int key;
};
// Carries no time of its own: a row decides when the wait ends by where it puts this step, so the
// order of events is fixed and no test sleeps.
struct HoldbackEnds {};  // the holdback's wait runs out
struct WindowDeactivated {};
using Step = std::variant<Down, Up, HoldbackEnds, WindowDeactivated>;
using Steps = std::vector<Step>;

// A window with a focused button and its drive, logging what a press and a release do.
struct Driven {
    explicit Driven(KeyRepeat repeat) : button(new QPushButton(QStringLiteral("b"), &window)) {
        auto timerOwned = std::make_unique<ManualTimer>();
        // The raw pointer is taken before the move below empties timerOwned. The holdback owns the
        // timer from then on, and Play can still fire it by hand.
        timer = timerOwned.get();
        new KeyboardDrive(
            &window, [this](uint32_t bit) { events.push_back("press " + std::to_string(bit)); },
            [this] { events.push_back("stop"); },
            std::make_unique<KeyReleaseHoldback>(repeat, std::move(timerOwned)));
    }

    // Must succeed before any Play, as the steps send their keys to the button as the focused
    // control of an active window. Gives false if the window system never activates the window.
    bool Open() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        button->setFocus();
        return true;
    }

    void Play(const Step& step) {
        if (const auto* down = std::get_if<Down>(&step)) {
            SendKey(button, true, down->key);
        } else if (const auto* up = std::get_if<Up>(&step)) {
            SendKey(button, false, up->key);
        } else if (std::holds_alternative<HoldbackEnds>(step)) {
            // The marker is logged before the timer fires, so a stop caused by the wait stands
            // behind "30 ms" and a stop that did not wait stands before it.
            events.push_back("30 ms");
            timer->Fire();
        } else {
            // Sent straight to the window: sendEvent delivers before it returns, so whatever the
            // loss causes is logged before the next step is played.
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(&window, &deactivate);
        }
    }

    Events events;  // before the window, whose hiding at its end may still stop
    QWidget window;
    QPushButton* button;
    ManualTimer* timer;
};

const int kLeft = Qt::Key_Left;
const int kUp = Qt::Key_Up;

}  // namespace

// QTest::addColumn and QFETCH carry values through QVariant, which needs each column's type
// declared as a metatype.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(Events)
Q_DECLARE_METATYPE(KeyRepeat)

class KeyboardDriveTest : public QObject {
    Q_OBJECT

private slots:
    // Command bits: Left 1, Up 4, LeftUp 16.
    void heldKeysRepeatWithoutStutter_data() {
        QTest::addColumn<KeyRepeat>("repeat");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<Events>("events");
        const KeyRepeat presses = KeyRepeat::Presses;
        const KeyRepeat pairs = KeyRepeat::ReleasePressPairs;

        QTest::newRow("presses without releases: one press, the stop on the real release")
            << presses << Steps{Down{kLeft}, Down{kLeft}, Down{kLeft}, Up{kLeft}}
            << Events{"press 1", "stop"};
        QTest::newRow("presses: a release goes on at once")
            << presses << Steps{Down{kLeft}, Up{kLeft}, HoldbackEnds{}}
            << Events{"press 1", "stop", "30 ms"};
        // Each Up is held back and the next Down of the same key takes it back, so no stop leaves.
        // After the last Down nothing is waiting, and the end of the wait logs its marker alone.
        QTest::newRow("pairs: a release and its press within the holdback repeat the hold")
            << pairs
            << Steps{Down{kLeft}, Up{kLeft}, Down{kLeft}, Up{kLeft}, Down{kLeft}, HoldbackEnds{}}
            << Events{"press 1", "30 ms"};
        // The first Up is taken back by the Down behind it, the second is not: its stop comes only
        // when the wait ends, hence after the marker.
        QTest::newRow("pairs: a release with no press behind it stops after the holdback")
            << pairs << Steps{Down{kLeft}, Up{kLeft}, Down{kLeft}, Up{kLeft}, HoldbackEnds{}}
            << Events{"press 1", "30 ms", "stop"};
        // Left's held release is settled before Up is taken, so Up starts alone with 4. Were Left
        // still counted as held, the press would be the diagonal 16.
        QTest::newRow("pairs: another key's press lets the held release go first")
            << pairs << Steps{Down{kLeft}, Up{kLeft}, Down{kUp}, HoldbackEnds{}}
            << Events{"press 1", "stop", "press 4", "30 ms"};
        // Left gives 1 and Up joins it as 16. Up's first release and press cancel out; its second
        // release matures at the first marker, which stops the diagonal and goes on with Left as
        // 1. Left's own release matures at the second marker.
        QTest::newRow("pairs: the repeating key of a diagonal, then its real release")
            << pairs << Steps{Down{kLeft}, Down{kUp},      Up{kUp},   Down{kUp},
                              Up{kUp},     HoldbackEnds{}, Up{kLeft}, HoldbackEnds{}}
            << Events{"press 1", "press 16", "30 ms", "stop", "press 1", "30 ms", "stop"};
        // The stop stands before the marker, so it came from the deactivation. The wait running
        // out afterwards must not add a second one.
        QTest::newRow("pairs: the window lost with a release held back stops at once")
            << pairs << Steps{Down{kLeft}, Up{kLeft}, WindowDeactivated{}, HoldbackEnds{}}
            << Events{"press 1", "stop", "30 ms"};
        // The deactivation ends the hold, so the late release finds no key held and adds neither a
        // stop of its own nor one after the wait.
        QTest::newRow("pairs: the window lost mid-hold stops at once")
            << pairs << Steps{Down{kLeft}, WindowDeactivated{}, Up{kLeft}, HoldbackEnds{}}
            << Events{"press 1", "stop", "30 ms"};
    }

    void heldKeysRepeatWithoutStutter() {
        QFETCH(KeyRepeat, repeat);
        QFETCH(Steps, steps);
        QFETCH(Events, events);
        Driven driven(repeat);
        QVERIFY(driven.Open());
        for (const Step& step : steps) driven.Play(step);
        QCOMPARE(driven.events, events);
    }

    // The declared bound of the wait: a stop from the keyboard leaves at most 30 ms late.
    void theHoldbackWaitsThirtyMilliseconds() {
        Driven driven(KeyRepeat::ReleasePressPairs);
        QVERIFY(driven.Open());
        driven.Play(Down{kLeft});
        driven.Play(Up{kLeft});
        // Checked before the length: lastWait tells how long a wait was asked for, Running that it
        // is still pending after the release.
        QVERIFY(driven.timer->Running());
        QCOMPARE(driven.timer->lastWait, std::chrono::milliseconds(30));
    }
};

QTEST_MAIN(KeyboardDriveTest)
#include "KeyboardDriveTest.moc"
