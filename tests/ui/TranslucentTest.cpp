// Fade-in, opacity steps and the Shift keys of the translucent dialog base.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui/Translucent.h"

using Levels = QList<int>;

namespace {
// Each entry of the spy is the argument list of one emission; the level is its first argument. The
// result keeps the order in which the levels were applied.
Levels Applied(const QSignalSpy& spy) {
    Levels levels;
    for (const QList<QVariant>& call : spy) levels.append(call.at(0).toInt());
    return levels;
}

// The levels of a fade in steps of 5, both ends included when last lies on a step: Range(55, 70)
// is 55, 60, 65, 70.
Levels Range(int first, int last) {
    Levels levels;
    for (int level = first; level <= last; level += 5) levels.append(level);
    return levels;
}

// A dialog with a text field (takes '+' and '-') and a button (leaves them to the dialog).
struct Panel {
    explicit Panel(uint8_t hue) : dialog(hue) {
        // A layout created with the dialog as parent installs itself there. The dialog owns the
        // layout and both controls, so the pointers below must not be deleted and are good only as
        // long as the panel.
        auto* layout = new QVBoxLayout(&dialog);
        edit = new QLineEdit(&dialog);
        button = new QPushButton(QStringLiteral("Left"), &dialog);
        layout->addWidget(edit);
        layout->addWidget(button);
    }
    CTranslucent dialog;
    QLineEdit* edit;
    QPushButton* button;
};

// The offscreen platform keeps no opacity and says so at every level applied.
QtMessageHandler forwardMessage = nullptr;
void DropOpacityNotice(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.contains(QLatin1String("does not support setting window opacity"))) return;
    forwardMessage(type, context, text);
}

// Delivers press and release directly and synchronously, without needing focus or an active
// window. The text is given apart from the key code, so a test can pair them as a keyboard layout
// would, such as the = key producing "+".
void Type(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(receiver, &release);
}
}  // namespace

class TranslucentTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { forwardMessage = qInstallMessageHandler(DropOpacityNotice); }
    void cleanupTestCase() { qInstallMessageHandler(forwardMessage); }

    // A target at or below the first step still shows 55, since opening applies that step in any
    // case. A target between steps is overshot: 220 is still below 223, so 225 is applied as well.
    void fadeInStepsToTheTarget_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<Levels>("shown");
        QTest::newRow("default 220") << 220 << Range(55, 220);
        QTest::newRow("no saved level") << 0 << Levels{55};
        QTest::newRow("target at the floor") << 50 << Levels{55};
        QTest::newRow("target between steps") << 223 << Range(55, 225);
        QTest::newRow("opaque") << 255 << Range(55, 255);
    }

    // Opening applies the first step before anything is drawn; each tick one more, and the
    // tick that finds the target reached stops the timer without applying anything.
    void fadeInStepsToTheTarget() {
        QFETCH(int, target);
        QFETCH(Levels, shown);
        CTranslucent dialog(static_cast<uint8_t>(target));
        QSignalSpy spy(&dialog, &CTranslucent::alphaApplied);

        dialog.show();
        QCOMPARE(Applied(spy), Levels{55});
        QVERIFY(dialog.FadeTimerActive());
        QCOMPARE(dialog.windowOpacity(), 55 / 255.0);

        int ticks = 0;
        // Steps are called by hand and no events are processed, so the timer itself adds none. The
        // limit of 100 ends the loop if the fade never stops.
        while (dialog.FadeTimerActive() && ticks < 100) {
            dialog.FadeInStep();
            ++ticks;
        }
        QCOMPARE(Applied(spy), shown);
        // Opening applied the first level without a tick. With target 220 there are 34 levels: 33
        // ticks apply the rest and one more stops the timer, which makes 34 again.
        QCOMPARE(ticks, shown.size());  // the ticks that applied a level, then the one that stopped
        QCOMPARE(int(dialog.AlphaLevel()), shown.last());
        QCOMPARE(dialog.windowOpacity(), shown.last() / 255.0);
    }

    void timerRunsTheFadeOnItsOwn() {
        CTranslucent dialog(220);
        QSignalSpy spy(&dialog, &CTranslucent::alphaApplied);
        dialog.show();
        // Polling processes events, so here the dialog's own timer drives the steps.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.FadeTimerActive(), 5000);
        QCOMPARE(Applied(spy), Range(55, 220));
    }

    // The owner resets level and target before opening again: the fade starts over.
    void reopeningFadesInAgain() {
        CTranslucent dialog(60);
        dialog.show();
        // Opening applied 55; this step applies 60, and the next finds the target reached and
        // stops the timer.
        dialog.FadeInStep();
        dialog.FadeInStep();
        QVERIFY(!dialog.FadeTimerActive());
        dialog.hide();

        // The level is put one step below 55, so the second opening starts from the same place as
        // the first.
        dialog.SetAlphaLevel(50);
        dialog.SetFadeTarget(70);
        // Created after the first fade, so it records only the second.
        QSignalSpy spy(&dialog, &CTranslucent::alphaApplied);
        dialog.show();
        QVERIFY(dialog.FadeTimerActive());
        while (dialog.FadeTimerActive()) dialog.FadeInStep();
        QCOMPARE(Applied(spy), Range(55, 70));
    }

    // A step applies the stored level first and then changes it, so the window lags one step
    // behind. From 220, "--+" applies 220 and stores 215, applies 215 and stores 210, then applies
    // 210 and stores 215. At a limit a step does nothing: from 55, the first "-" applies 55 and
    // stores 50, and the other two neither apply nor store.
    void stepsShowTheStoredLevelThenMoveIt_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<Levels>("shown");
        QTest::addColumn<int>("storedAfter");
        QTest::newRow("down, down, up after the fade")
            << 220 << "--+" << Levels{220, 215, 210} << 215;
        QTest::newRow("down to the floor and no further") << 55 << "---" << Levels{55} << 50;
        QTest::newRow("up to the ceiling and no further") << 250 << "+++" << Levels{250} << 255;
        QTest::newRow("back up from the floor") << 50 << "+" << Levels{50} << 55;
    }

    void stepsShowTheStoredLevelThenMoveIt() {
        QFETCH(int, stored);
        QFETCH(QString, keys);
        QFETCH(Levels, shown);
        QFETCH(int, storedAfter);
        CTranslucent dialog(220);
        // The dialog is never shown, so no fade adds levels of its own to the spy.
        dialog.SetAlphaLevel(static_cast<uint8_t>(stored));
        QSignalSpy spy(&dialog, &CTranslucent::alphaApplied);
        for (QChar key : keys) {
            if (key == u'+')
                dialog.StepAlphaUp();
            else
                dialog.StepAlphaDown();
        }
        QCOMPARE(Applied(spy), shown);
        QCOMPARE(int(dialog.AlphaLevel()), storedAfter);
        // Opacity follows the last level applied, not the stored one: in the first row it is 210 /
        // 255 while 215 is stored.
        QCOMPARE(dialog.windowOpacity(), shown.last() / 255.0);
    }

    // The character decides, with Shift held; the key then reaches its control as usual.
    void shiftedPlusAndMinusStepTheLevel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("storedAfter");
        // Held as int to fit the column type; the test turns them back into Qt::KeyboardModifiers.
        const int shift = Qt::ShiftModifier;
        const int keypad = Qt::KeypadModifier;
        // Every row starts from level 100, so 105 means one step up, 95 one step down and 100 a
        // key that is left alone.
        QTest::newRow("Shift +") << int(Qt::Key_Plus) << shift << "+" << 105;
        QTest::newRow("Shift -, keypad") << int(Qt::Key_Minus) << (shift | keypad) << "-" << 95;
        QTest::newRow("Shift = gives +") << int(Qt::Key_Equal) << shift << "+" << 105;
        // The key code is minus but the character is "_", so nothing steps: a check of the key
        // code alone would fail this row.
        QTest::newRow("Shift - gives _") << int(Qt::Key_Minus) << shift << "_" << 100;
        QTest::newRow("+ alone") << int(Qt::Key_Plus) << 0 << "+" << 100;
        QTest::newRow("- alone") << int(Qt::Key_Minus) << 0 << "-" << 100;
        QTest::newRow("Shift *") << int(Qt::Key_Asterisk) << shift << "*" << 100;
    }

    void shiftedPlusAndMinusStepTheLevel() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QFETCH(int, storedAfter);
        // 220 is only the fade target; the level that the keys move is set on the next line.
        Panel panel(220);
        panel.dialog.SetAlphaLevel(100);

        Type(panel.edit, key, Qt::KeyboardModifiers(modifiers), text);
        QCOMPARE(int(panel.dialog.AlphaLevel()), storedAfter);
        QCOMPARE(panel.edit->text(), text);  // not swallowed
    }

    // A key the button leaves unhandled travels on to the dialog: still one step.
    void keyPassedOnToTheDialogStepsOnce() {
        Panel panel(220);
        panel.dialog.SetAlphaLevel(100);
        // Qt offers an ignored key press to the parent widget, so the dialog can meet the same
        // press twice. Counting it both times would give 110 here.
        Type(panel.button, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
        QCOMPARE(int(panel.dialog.AlphaLevel()), 105);
        Type(panel.button, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
        QCOMPARE(int(panel.dialog.AlphaLevel()), 110);
        // Sent straight to the dialog, with no control in between, the key must step as well.
        Type(&panel.dialog, Qt::Key_Minus, Qt::ShiftModifier, QStringLiteral("-"));
        QCOMPARE(int(panel.dialog.AlphaLevel()), 105);
    }

    void keysStepOnlyTheirOwnWindow() {
        Panel main(220);
        Panel ext(0);
        main.dialog.SetAlphaLevel(100);
        ext.dialog.SetAlphaLevel(100);
        // Reparenting makes the main dialog the owner of one that lives on the stack. This works
        // because ext is declared after main: it is destroyed first and takes itself off its
        // parent's list, so the parent never tries to delete it.
        ext.dialog.setParent(&main.dialog, Qt::Dialog);  // the panel is owned by the main window

        Type(ext.edit, Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier, QStringLiteral("-"));
        // Both levels are checked after each key, since a step that travelled on from the owned
        // panel to its parent would show up as 95 in the main dialog.
        QCOMPARE(int(ext.dialog.AlphaLevel()), 95);
        QCOMPARE(int(main.dialog.AlphaLevel()), 100);

        Type(main.button, Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
        QCOMPARE(int(main.dialog.AlphaLevel()), 105);
        QCOMPARE(int(ext.dialog.AlphaLevel()), 95);
    }
};

QTEST_MAIN(TranslucentTest)
#include "TranslucentTest.moc"
