// The extended panel: its commands, the preset number, opening beside the main window,
// the ways it closes, and its own opacity keys.
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <functional>

#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/ExtWindowDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/PanelControls.h"
#include "ui/WindowContexts.h"

using namespace PanelControl;
using Frames = std::vector<std::string>;

namespace {

// The main window opened at (30, 40), serial link only, with the panel opened by ">".
struct Panels {
    // The body runs after both members are built and before Open() shows the window. A test that
    // needs other settings has to change them in that same gap.
    Panels() {
        rig.settings.FlagCom = 1;
        rig.settings.FlagLan = 0;
        rig.settings.Left = 30;
        rig.settings.Top = 40;
    }

    // Shows the main window, waits until it is active, ends its fade and only then opens the
    // panel. A false result means there may be no panel, so tests must stop on it before they use
    // Panel() or Get().
    bool Open() {
        main.show();
        main.activateWindow();
        if (!QTest::qWaitForWindowActive(&main)) return false;
        FinishFadeIn(main);
        return OpenPanel() != nullptr;
    }

    // ">" and the panel it shows, its fade-in run to its end.
    ExtWindowDlg* OpenPanel() {
        QTest::mouseClick(Control<QWidget>(&main, MainWindowControl::kOpenPanel), Qt::LeftButton);
        // The panel is fetched after the click because it does not exist before it. Null is
        // returned both when none was made and when it never reached the screen.
        ExtWindowDlg* panel = main.Panel();
        if (panel == nullptr || !QTest::qWaitForWindowExposed(panel)) return nullptr;
        FinishFadeIn(*panel);
        // Whatever opening the windows put into the log is thrown away, so Sent() gives only the
        // frames a test causes itself.
        rig.log.Clear();
        return panel;
    }

    // Asks the main window each time and keeps no pointer, so after a reopening it gives the new
    // panel and not the closed one.
    ExtWindowDlg* Panel() { return main.Panel(); }
    // Works only while a panel is open, since the lookup goes through the current one.
    template <class T = QWidget>
    T* Get(int id) {
        return Control<T>(main.Panel(), id);
    }
    void Click(int id) { QTest::mouseClick(Get(id), Qt::LeftButton); }
    QLineEdit* Field() { return Get<QLineEdit>(kPresetField); }
    Frames Sent() const { return SentFrames(rig.log); }

    // The rig must be declared before the window. Members are built in this order and destroyed in
    // reverse, so the rig that the window's context is made from outlives the window.
    PanelRig rig;
    CDraventDlg main{MainWindowContextOf(rig), [](QWidget*) {}};
};

using Close = std::function<void(Panels&)>;
}  // namespace

// The test data columns need these types known to Qt's meta-type system. The macro has to stand at
// global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Close)
Q_DECLARE_METATYPE(Frames)
Q_DECLARE_METATYPE(std::vector<RecordedBox>)

class ExtPanelTest : public QObject {
    Q_OBJECT

private slots:
    // Run once for the whole class. The handler changed here stays in force for every test until
    // cleanupTestCase() puts it back.
    void initTestCase() { QuietOpacityNotices(); }
    void cleanupTestCase() { RestoreMessageHandler(); }

    // Against the main window's right edge, once: it stays when the main window moves.
    void opensBesideTheMainWindow() {
        Panels panels;
        QVERIFY(panels.Open());
        ExtWindowDlg* panel = panels.Panel();
        // A copy taken before the main window moves, so the last check compares with the old
        // place.
        const QRect main = panels.main.frameGeometry();
        // The panel starts at left plus width, the first column outside the frame. QRect::right()
        // would be one pixel less and make the two windows overlap.
        QCOMPARE(panel->pos(), QPoint(main.left() + main.width(), main.top()));
        QCOMPARE(panel->windowTitle(), QStringLiteral("Дополнительно"));
        QCOMPARE(panel->parentWidget(), &panels.main);
        QVERIFY(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(panel->focusWidget(), panels.Field());
        QCOMPARE(panels.Field()->text(), QStringLiteral("1"));

        panels.main.move(200, 100);
        QCOMPARE(panel->pos(), QPoint(main.left() + main.width(), main.top()));
    }

    void commandButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<Frames>("frames");
        // The last byte is the sum of the five between it and the leading FF, modulo 256: 01 + 00
        // + 07 + 00 + 07 = 0F. The 07 before it is the preset chosen in commandButtons().
        QTest::newRow("Вып.") << kGoToPreset << Frames{"FF 01 00 07 00 07 0F"};
        QTest::newRow("Записать") << kSetPreset << Frames{"FF 01 00 03 00 07 0B"};
        QTest::newRow("Стереть") << kClearPreset << Frames{"FF 01 00 05 00 07 0D"};
        // Both off buttons send the same frame, a call of preset 96 (hex 60), whichever preset is
        // chosen.
        QTest::newRow("Auto Scan Off") << kAutoScanOff << Frames{"FF 01 00 07 00 60 68"};
        QTest::newRow("Off") << kAutoPanOff << Frames{"FF 01 00 07 00 60 68"};
        // Scans send two frames in a fixed order: preset 71, 72 or 73 for the speed, then 97 to
        // start.
        QTest::newRow("scan 1") << kAutoScan1
                                << Frames{"FF 01 00 07 00 47 4F", "FF 01 00 07 00 61 69"};
        QTest::newRow("scan 2") << kAutoScan2
                                << Frames{"FF 01 00 07 00 48 50", "FF 01 00 07 00 61 69"};
        QTest::newRow("scan 3") << kAutoScan3
                                << Frames{"FF 01 00 07 00 49 51", "FF 01 00 07 00 61 69"};
        // The pans follow the same pattern with presets 75 to 77 for the speed and 99 to start.
        QTest::newRow("pan 1") << kAutoPan1
                               << Frames{"FF 01 00 07 00 4B 53", "FF 01 00 07 00 63 6B"};
        QTest::newRow("pan 2") << kAutoPan2
                               << Frames{"FF 01 00 07 00 4C 54", "FF 01 00 07 00 63 6B"};
        QTest::newRow("pan 3") << kAutoPan3
                               << Frames{"FF 01 00 07 00 4D 55", "FF 01 00 07 00 63 6B"};
        // The limits are stored and not called: command byte 03 instead of 07, with presets 92 and
        // 93.
        QTest::newRow("Лев.Гр") << kLeftLimit << Frames{"FF 01 00 03 00 5C 60"};
        QTest::newRow("Пр.Гр") << kRightLimit << Frames{"FF 01 00 03 00 5D 61"};
    }

    // Preset 7 chosen: every button sends its own command once, on the click.
    void commandButtons() {
        QFETCH(int, button);
        QFETCH(Frames, frames);
        Panels panels;
        QVERIFY(panels.Open());
        // Choosing a preset must not send anything, because the comparison below has room only for
        // the frames of the second button.
        panels.Click(kQuickPresetButtons[6]);  // "7"
        panels.Click(button);
        QCOMPARE(panels.Sent(), frames);
    }

    void quickButtonChoosesThePreset() {
        Panels panels;
        QVERIFY(panels.Open());
        // The array counts from 0, so index 15 is the button for 16, which appears in the frame as
        // hex 10.
        panels.Click(kQuickPresetButtons[15]);  // "16"
        QCOMPARE(panels.Field()->text(), QStringLiteral("16"));
        panels.Click(kGoToPreset);
        QCOMPARE(panels.Sent(), Frames{"FF 01 00 07 00 10 18"});
        QVERIFY(panels.rig.boxes.Boxes().empty());
    }

    void presetField_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("replaceAll");
        QTest::addColumn<std::vector<RecordedBox>>("boxes");
        QTest::addColumn<int>("preset");
        const RecordedBox outOfRange{"Введите адрес от 1 до 255", "Ошибка", BoxIcon::Error,
                                     "Дополнительно"};
        const RecordedBox notANumber{"Введите целое число.", "<app>", BoxIcon::Warning, ""};
        using Boxes = std::vector<RecordedBox>;
        // A 6 typed behind 25 makes 256, one above the range: the box appears and the number goes
        // back to 25. The next row makes 255, the highest number accepted.
        QTest::newRow("6 behind 25") << "6" << false << Boxes{outOfRange} << 25;
        QTest::newRow("5 behind 25") << "5" << false << Boxes{} << 255;
        QTest::newRow("0") << "0" << true << Boxes{outOfRange} << 25;
        // The key is a backspace over the whole text. An empty field is refused as no number, with
        // a different box from the one for a number out of range.
        QTest::newRow("emptied") << "\b" << true << Boxes{notANumber} << 25;
    }

    void presetField() {
        QFETCH(QString, keys);
        QFETCH(bool, replaceAll);
        QFETCH(std::vector<RecordedBox>, boxes);
        QFETCH(int, preset);
        Panels panels;
        QVERIFY(panels.Open());
        // Puts 25 into the field and, through its change, into the stored number, which is what a
        // refusal has to come back to.
        panels.Field()->setText(QStringLiteral("25"));

        TypeInto(panels.Field(), keys, replaceAll);
        QCOMPARE(panels.rig.boxes.Boxes(), boxes);
        QCOMPARE(panels.rig.presetNumber, preset);
        // The field and the stored number must agree after a refusal too, so the rejected text may
        // not stay visible.
        QCOMPARE(panels.Field()->text(), QString::number(preset));
    }

    void closing_data() {
        QTest::addColumn<Close>("close");
        QTest::newRow("<<") << Close([](Panels& panels) { panels.Click(kClose); });
        QTest::newRow("Enter in the number")
            << Close([](Panels& panels) { QTest::keyClick(panels.Field(), Qt::Key_Return); });
        QTest::newRow("Escape") << Close(
            [](Panels& panels) { QTest::keyClick(panels.Field(), Qt::Key_Escape); });
        // Here the key goes to the main window, and the panel has to go along with it.
        QTest::newRow("the main window ends")
            << Close([](Panels& panels) { QTest::keyClick(&panels.main, Qt::Key_Escape); });
    }

    // Every way out clears the shown flag and the window goes; the next ">" builds a new one
    // that shows the kept number and fades in from 50 to the main window's level.
    void closing() {
        QFETCH(Close, close);
        Panels panels;
        QVERIFY(panels.Open());
        panels.Field()->setText(QStringLiteral("25"));
        // QPointer turns null when the object is deleted, so it can tell a hidden panel from a
        // destroyed one.
        QPointer<ExtWindowDlg> first = panels.Panel();

        close(panels);
        QVERIFY(!panels.rig.panelShown);
        // The closed panel must still exist at this point, because the pointer is used. Its
        // deletion comes later from the event loop, which QTRY_VERIFY keeps running while it
        // waits.
        QVERIFY(!first->isVisible());
        QTRY_VERIFY(first.isNull());

        // One of the ways out closes the main window as well, so it is shown again before its
        // button is clicked.
        panels.main.show();
        panels.main.StepAlphaDown();  // shows 220, stores 215
        // OpenPanel() would run the fade to its end and hide the starting level, so the click is
        // made directly.
        QTest::mouseClick(Control<QWidget>(&panels.main, MainWindowControl::kOpenPanel),
                          Qt::LeftButton);
        ExtWindowDlg* second = panels.Panel();
        QVERIFY(second != nullptr);
        QVERIFY(panels.rig.panelShown);
        QCOMPARE(panels.Field()->text(), QStringLiteral("25"));
        // Caught early in the fade, at 55, not far above its start. The target is the stored 215
        // and not the 220 on show. The casts are there because QCOMPARE wants both sides of the
        // same type.
        QCOMPARE(int(second->AlphaLevel()), 55);
        QCOMPARE(int(second->FadeTarget()), 215);
    }

    void secondOpeningWhileShownDoesNothing() {
        Panels panels;
        QVERIFY(panels.Open());
        ExtWindowDlg* panel = panels.Panel();
        QTest::mouseClick(Control<QWidget>(&panels.main, MainWindowControl::kOpenPanel),
                          Qt::LeftButton);
        QCOMPARE(panels.Panel(), panel);
        // Counting the children also catches a second panel that the main window made but does not
        // report through Panel().
        QCOMPARE(panels.main.findChildren<ExtWindowDlg*>().size(), 1);
    }

    // The panel drives the camera too, at the main window's speed; its number field keeps
    // its own keys.
    void arrowsDriveFromThePanel() {
        Panels panels;
        QVERIFY(panels.Open());
        // A button is given the focus first because it has no use for the arrow keys; the number
        // field would keep them.
        QWidget* quick = panels.Get(kQuickPresetButtons[0]);
        quick->setFocus();
        SendKey(quick, true, Qt::Key_Left);
        SendKey(quick, false, Qt::Key_Left);
        panels.Field()->setFocus();
        SendKey(panels.Field(), true, Qt::Key_Right);
        SendKey(panels.Field(), false, Qt::Key_Right);
        // Only Left from the button reaches the line, as a move at speed hex 1F (31) and a stop on
        // release. Right, pressed in the field, adds no frame.
        QCOMPARE(panels.Sent(), (Frames{"FF 01 00 04 1F 00 24", "FF 01 00 00 00 00 01"}));
    }

    void shiftedMinusStepsThePanelOnly() {
        Panels panels;
        QVERIFY(panels.Open());
        // Both levels are noted before the key, so the check is on the step of 5 and does not
        // depend on where the fades ended.
        const int main = panels.main.AlphaLevel();
        const int panel = panels.Panel()->AlphaLevel();
        TypeCharacter(panels.Field(), Qt::Key_Minus, Qt::ShiftModifier | Qt::KeypadModifier,
                      QStringLiteral("-"));
        QCOMPARE(int(panels.Panel()->AlphaLevel()), panel - 5);
        QCOMPARE(int(panels.main.AlphaLevel()), main);
    }
};

QTEST_MAIN(ExtPanelTest)
#include "ExtPanelTest.moc"
