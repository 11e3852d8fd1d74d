// The joystick window: opened from the main window's menu with the switch beside it, the live
// state refreshed only while it is shown, and the editors reaching the drive only on
// "Сохранить" (the defaults filled in, unsaved edits forgotten on closing).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>
#include <memory>

#include "support/FakeJoystickControl.h"
#include "support/ManualTimer.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"
#include "ui/WindowContexts.h"
#include "ui/joystick/AxisBar.h"
#include "ui/joystick/JoystickEntry.h"
#include "ui/joystick/StickLamp.h"

using Calls = std::vector<std::string>;

namespace {

// The hat directions as ints, so that they can index settings.hat and be appended to widget names.
// Their values matter: the editor "hat3Action" is checked against hat[kLeft], so Left has to be 3.
constexpr int kUp = static_cast<int>(HatDirection::Up);
constexpr int kRight = static_cast<int>(HatDirection::Right);
constexpr int kLeft = static_cast<int>(HatDirection::Left);

// Every field, so a failed comparison says what differs.
QString Describe(const JoystickSettings& settings) {
    QString text = QStringLiteral("enabled %1 device '%2' curve %3 cap %4\n")
                       .arg(settings.enabled)
                       .arg(QString::fromStdString(settings.deviceName))
                       .arg(int(settings.curve))
                       .arg(settings.capAtSliderSpeed);
    // Axes are printed in index order without their number: the third triple belongs to axes[2].
    // Roles, actions and the curve appear as their enum numbers.
    for (const AxisSettings& axis : settings.axes)
        text += QStringLiteral("axis %1 %2 %3; ")
                    .arg(int(axis.role))
                    .arg(axis.inverted)
                    .arg(axis.deadZone);
    text += QStringLiteral("\nhat");
    for (const Binding& binding : settings.hat)
        text += QStringLiteral(" %1/%2").arg(int(binding.action)).arg(binding.argument);
    text += QStringLiteral("\nbuttons");
    for (const Binding& binding : settings.buttons)
        text += QStringLiteral(" %1/%2").arg(int(binding.action)).arg(binding.argument);
    return text;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in: a mismatch
// has to end the test itself and be reported at the test's line. Both arguments appear twice in
// the expansion, so pass expressions without side effects.
#define COMPARE_SETTINGS(actual, expected) \
    QVERIFY2(                              \
        (actual) == (expected),            \
        qPrintable(                        \
            QStringLiteral("\n got: %1\nwant: %2").arg(Describe(actual), Describe(expected))))

// The main window over a fresh rig with the joystick's entries and a fake drive; the refresh
// timer is fired by hand.
struct Panel {
    Panel() {
        control.settings.deviceName = "Пульт CCTV";
        joystick = AddJoystickEntry(window, {control, [this] {
                                                 auto timer = std::make_unique<ManualTimer>();
                                                 timers.push_back(timer.get());
                                                 return timer;
                                             }});
    }

    // Needed only by tests that press keys in the main window. It returns false if the window
    // never becomes active, so callers wrap it in QVERIFY and stop there.
    bool OpenMain() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        FinishFadeIn(window);
        return true;
    }
    // Searches the window's own action list, so no menu has to be open. The text must match
    // exactly, including the single "…" character; null when nothing matches.
    QAction* MenuEntry(const QString& text) {
        for (QAction* action : window.actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    // Triggers the action directly, so it works without OpenMain(). Also used to reopen the window
    // after it was closed.
    JoystickWindow* Open() {
        MenuEntry(QStringLiteral("Джойстик…"))->trigger();
        return joystick();
    }
    // The first timer the factory made; it also serves after the window is closed and reopened.
    // at() throws if no timer has been made yet.
    ManualTimer& RefreshTimer() { return *timers.at(0); }

    // Looks through all descendants by object name and type, hidden ones included. The warning
    // names the missing widget before a caller dereferences the null. Tests that expect a widget
    // to be absent call findChild themselves, which avoids the warning.
    template <class T>
    T* Find(const QString& name) {
        T* found = joystick()->findChild<T*>(name);
        if (found == nullptr) qWarning("no %s", qPrintable(name));
        return found;
    }
    // Appends the zero-based index to the name: ("axisBar", 2) looks for "axisBar2".
    template <class T>
    T* Find(const char* name, int index) {
        return Find<T>(QString::fromLatin1(name) + QString::number(index));
    }
    // Selects by the item's data, so the tests depend neither on the order of the items nor on
    // their texts. setCurrentIndex emits currentIndexChanged but not activated, so an editor that
    // listened only to activated would miss this edit.
    void Choose(const QString& comboName, int data) {
        auto* box = Find<QComboBox>(comboName);
        box->setCurrentIndex(box->findData(data));
    }
    void Click(const char* name) {
        QTest::mouseClick(Find<QPushButton>(QString::fromLatin1(name)), Qt::LeftButton);
    }

    // Declaration order is construction order: window is built from rig, so rig has to come first.
    // The constructor's body runs after all of these members exist, which is why it can pass
    // window and control on.
    PanelRig rig;
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
    FakeJoystickControl control;
    std::vector<ManualTimer*> timers;
    JoystickWindowLookup joystick;
};

// Axes take the full int16_t range. The hat is a bit mask in which bit n stands for direction n,
// so 3 means directions 0 and 1 together. The leading true marks a device as present; a default
// StickSnapshot stands for no device.
StickSnapshot Stick(std::vector<int16_t> axes, std::vector<bool> buttons, uint8_t hat) {
    return {true, "Стик X-3", std::move(axes), std::move(buttons), hat};
}

// One operator edit and what it changes in the settings handed to the drive.
struct EditCase {
    // The two functions describe the same edit twice: edit performs it on the widgets, change on
    // the expected settings. Since the whole structures are compared, an edit that also disturbs
    // another field fails as well.
    const char* name;
    std::function<void(Panel&)> edit;
    std::function<void(JoystickSettings&)> change;
};

const std::vector<EditCase>& EditCases() {
    // Built once, on the first call, and returned by reference, so the row index recorded by the
    // _data function picks the same case when the test runs.
    static const std::vector<EditCase> cases{
        {"roles",
         [](Panel& p) {
             p.Choose("axisRole2", int(AxisRole::None));
             p.Choose("axisRole3", int(AxisRole::Zoom));
         },
         [](JoystickSettings& s) {
             s.axes[2].role = AxisRole::None;
             s.axes[3].role = AxisRole::Zoom;
         }},
        {"invert", [](Panel& p) { p.Find<QCheckBox>("axisInverted", 1)->click(); },
         [](JoystickSettings& s) { s.axes[1].inverted = true; }},
        {"dead zone typed",
         [](Panel& p) {
             // Selecting the old text first makes the typed keys replace it instead of being
             // inserted into it.
             QDoubleSpinBox* box = p.Find<QDoubleSpinBox>("axisDeadZone", 0);
             box->selectAll();
             // QString::number always writes a dot, but the box accepts its own locale's
             // separator: "0.30" is typed as "0,30" where that is a comma.
             QTest::keyClicks(
                 box, QString::number(0.3, 'f', 2).replace('.', box->locale().decimalPoint()));
             // Commits the typed text at once, without waiting for Enter or for the focus to leave
             // the box.
             box->interpretText();
         },
         [](JoystickSettings& s) { s.axes[0].deadZone = 0.3; }},
        {"dead zone stepped to its end",
         [](Panel& p) { p.Find<QDoubleSpinBox>("axisDeadZone", 7)->stepBy(100); },
         [](JoystickSettings& s) { s.axes[7].deadZone = 0.5; }},
        {"curve", [](Panel& p) { p.Choose("curve", int(ResponseCurve::Linear)); },
         [](JoystickSettings& s) { s.curve = ResponseCurve::Linear; }},
        {"cap at the slider", [](Panel& p) { p.Find<QCheckBox>("capAtSliderSpeed")->click(); },
         [](JoystickSettings& s) { s.capAtSliderSpeed = true; }},
        {"camera on button 10",
         [](Panel& p) {
             // Button 10 has index 9. The action is chosen before the number because by default
             // this button has no argument and its box shows "—".
             p.Choose("button9Action", int(BindingAction::SelectCamera));
             p.Find<QSpinBox>("button9Argument")->setValue(12);
         },
         [](JoystickSettings& s) {
             s.buttons[9] = {BindingAction::SelectCamera, 12};
         }},
        {"camera beyond 64 is held at 64",
         [](Panel& p) {
             p.Choose("button9Action", int(BindingAction::SelectCamera));
             // QSpinBox::setValue clamps to the box's range, so 200 becomes 64 and is not
             // rejected. The case therefore checks the maximum set for this action.
             p.Find<QSpinBox>("button9Argument")->setValue(200);
         },
         [](JoystickSettings& s) {
             s.buttons[9] = {BindingAction::SelectCamera, 64};
         }},
        {"AUX 3 on the hat's left",
         [](Panel& p) {
             p.Choose("hat3Action", int(BindingAction::AuxOn));
             p.Find<QSpinBox>("hat3Argument")->setValue(3);
         },
         [](JoystickSettings& s) {
             s.hat[kLeft] = {BindingAction::AuxOn, 3};
         }},
        {"an action without argument drops the preset",
         [](Panel& p) { p.Choose("button0Action", int(BindingAction::NextCamera)); },
         [](JoystickSettings& s) {
             // By default button 0 goes to preset 1. NextCamera takes no argument, so 0 is
             // expected and not the left-over 1.
             s.buttons[0] = {BindingAction::NextCamera, 0};
         }},
        {"setting the preset keeps its number",
         [](Panel& p) { p.Choose("button4Action", int(BindingAction::SetPreset)); },
         [](JoystickSettings& s) {
             // The counterpart of the case above: both the old and the new action take a preset
             // number, so the default 5 stays although only the action was edited.
             s.buttons[4] = {BindingAction::SetPreset, 5};
         }},
    };
    return cases;
}

}  // namespace

class JoystickWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the first test and cleanupTestCase once after the last, so the
    // message handling is changed for the whole run and put back at its end.
    void initTestCase() { QuietOpacityNotices(); }
    void cleanupTestCase() { RestoreMessageHandler(); }

    // "Джойстик…" opens one non-modal window that refreshes every 50 ms while shown; closed,
    // no timer runs and the drive is not read.
    void opensFromTheMenuAndRefreshesOnlyWhileShown() {
        Panel panel;
        QVERIFY(panel.OpenMain());
        // The key goes to the widget holding the focus, which is why the window was made active
        // first. The menu must open without blocking, or the next line would not be reached while
        // it is open.
        QTest::keyClick(panel.window.focusWidget(), Qt::Key_Menu);
        QMenu* menu = panel.window.Menu().OpenMenu();
        QVERIFY(menu != nullptr);
        QStringList texts;
        for (QAction* action : menu->actions()) texts << action->text();
        // Comparing the whole list fixes the order and the number of entries, on which at(0) below
        // and at(1) in theSwitchActsAtOnce rely.
        QCOMPARE(texts, (QStringList{"Джойстик…", "Джойстик включён"}));
        menu->actions().at(0)->trigger();
        menu->close();

        JoystickWindow* joystick = panel.joystick();
        QVERIFY(joystick != nullptr);
        QVERIFY(joystick->isVisible());
        QVERIFY(!joystick->isModal());
        QCOMPARE(joystick->windowTitle(), QStringLiteral("Джойстик"));
        // As a child of the main window, the joystick window is deleted together with it.
        QCOMPARE(joystick->parentWidget(), &panel.window);
        QVERIFY(panel.RefreshTimer().Running());
        QCOMPARE(panel.RefreshTimer().lastWait, std::chrono::milliseconds(50));
        panel.RefreshTimer().Fire();
        // Still running after one tick: refreshing goes on and does not stop after the first time.
        QVERIFY(panel.RefreshTimer().Running());

        panel.Click("close");
        QVERIFY(!joystick->isVisible());
        QVERIFY(!panel.RefreshTimer().Running());
        // Counted after closing, so that only a read caused by the Fire() below could change it.
        const int reads = panel.control.snapshotReads;
        panel.RefreshTimer().Fire();  // a stopped timer runs nothing
        QCOMPARE(panel.control.snapshotReads, reads);

        // Closing hides the window and does not delete it, so pointers to it stay valid. Other
        // tests use theirs after close() too.
        QCOMPARE(panel.Open(), joystick);  // the same window again
        QVERIFY(panel.RefreshTimer().Running());
        QCOMPARE(panel.control.calls, Calls{});
    }

    // The live state: the device's name, a bar per axis, a lamp per button, the hat's
    // directions; a new snapshot shows at the next refresh.
    void showsTheSnapshotLive() {
        Panel panel;
        // Set before Open() and checked without a Fire(): opening has to read the snapshot itself
        // and not wait for the first tick. Six buttons are reported, with 0 and 5 pressed.
        panel.control.snapshot =
            Stick({-32768, 0, 16000}, {true, false, false, false, false, true}, 0);
        JoystickWindow* joystick = panel.Open();
        QCOMPARE(panel.Find<QLabel>("device")->text(), QStringLiteral("Стик X-3"));
        // The lowest int16_t value has no positive counterpart in that type, so the bar has to
        // keep it unchanged. The casts are there because QCOMPARE wants both sides of one type.
        QCOMPARE(panel.Find<AxisBar>("axisBar", 0)->Value(), int16_t(-32768));
        QCOMPARE(panel.Find<AxisBar>("axisBar", 2)->Value(), int16_t(16000));
        QVERIFY(panel.Find<StickLamp>("buttonLamp", 0)->Lit());
        QVERIFY(!panel.Find<StickLamp>("buttonLamp", 1)->Lit());
        QVERIFY(panel.Find<StickLamp>("buttonLamp", 5)->Lit());
        QVERIFY(joystick->findChild<StickLamp*>("buttonLamp6") == nullptr);
        // Rows for the three axes only.
        QVERIFY(panel.Find<QComboBox>("axisRole", 2)->isVisibleTo(joystick));
        // Surplus axis rows exist but are hidden, so Find() must succeed here, whereas a lamp for
        // a button never reported is not created at all. isVisibleTo() asks about the row within
        // the window, whatever the state of the window itself.
        QVERIFY(!panel.Find<QComboBox>("axisRole", 3)->isVisibleTo(joystick));
        QVERIFY(!panel.Find<AxisBar>("axisBar", 3)->isVisibleTo(joystick));

        // Up and right: the hat's bits 1 and 2.
        panel.control.snapshot =
            Stick({100, -20000, 0}, {false, true, false, false, false, false}, 3);
        QVERIFY(!panel.Find<StickLamp>("hatLamp", kUp)->Lit());  // not before the refresh
        panel.RefreshTimer().Fire();
        QCOMPARE(panel.Find<AxisBar>("axisBar", 0)->Value(), int16_t(100));
        QCOMPARE(panel.Find<AxisBar>("axisBar", 1)->Value(), int16_t(-20000));
        QCOMPARE(panel.Find<AxisBar>("axisBar", 2)->Value(), int16_t(0));
        QVERIFY(!panel.Find<StickLamp>("buttonLamp", 0)->Lit());
        QVERIFY(panel.Find<StickLamp>("buttonLamp", 1)->Lit());
        QList<bool> hat;
        // Hat 3 is binary 11: bits 0 and 1 are set, so lamps 0 and 1 light and lamps 2 and 3 stay
        // dark.
        for (int direction = 0; direction < kHatDirections; ++direction)
            hat << panel.Find<StickLamp>("hatLamp", direction)->Lit();
        QCOMPARE(hat, (QList<bool>{true, true, false, false}));
        QVERIFY(panel.RefreshTimer().Running());
    }

    // Every axis the device reports gets a bar, also beyond the eight that can be set.
    void aBarForEveryAxisOfTheDevice() {
        Panel panel;
        // The parentheses matter: they give ten zeros, while braces would give the two elements 10
        // and 0.
        panel.control.snapshot = Stick(std::vector<int16_t>(10, 0), {}, 0);
        panel.control.snapshot.axes[9] = 32767;
        JoystickWindow* joystick = panel.Open();
        QVERIFY(panel.Find<AxisBar>("axisBar", 9)->isVisibleTo(joystick));
        QCOMPARE(panel.Find<AxisBar>("axisBar", 9)->Value(), int16_t(32767));
        QVERIFY(panel.Find<QComboBox>("axisRole", 7)->isVisibleTo(joystick));
        // The settings hold eight axes, so the role editors end at index 7 while bars 8 and 9
        // still show their axes.
        QVERIFY(joystick->findChild<QComboBox*>("axisRole8") == nullptr);
    }

    // The bar shades the dead zone being edited and greys a deflection inside it.
    void theBarShowsTheDeadZone() {
        Panel panel;
        panel.control.snapshot = Stick({3000, 0}, {}, 0);  // 0.09 of the travel
        panel.Open();
        AxisBar* bar = panel.Find<AxisBar>("axisBar", 0);
        // The default dead zone of axis 0. The deflection is 3000 / 32767, about 0.092, and so
        // lies inside 0.12.
        QCOMPARE(bar->DeadZone(), 0.12);
        QVERIFY(bar->InDeadZone());
        // 0.092 is now outside 0.05. Neither a Fire() nor "Сохранить" comes in between: the bar
        // follows the editor directly, not the settings in effect.
        panel.Find<QDoubleSpinBox>("axisDeadZone", 0)->setValue(0.05);
        QCOMPARE(bar->DeadZone(), 0.05);
        QVERIFY(!bar->InDeadZone());
    }

    // With no device: the text says so, every row that can be set is there, no button lamps;
    // a device plugged in or pulled out shows at the next refresh.
    void noDeviceSaysSo() {
        Panel panel;
        JoystickWindow* joystick = panel.Open();
        const QString none = QStringLiteral("Джойстик не подключён");
        QCOMPARE(panel.Find<QLabel>("device")->text(), none);
        // Without a device the number of axes is unknown, so all eight rows stay available and the
        // settings can be edited with no stick connected.
        QVERIFY(panel.Find<QComboBox>("axisRole", 7)->isVisibleTo(joystick));
        QVERIFY(!panel.Find<AxisBar>("axisBar", 0)->isEnabled());
        QVERIFY(joystick->findChild<StickLamp*>("buttonLamp0") == nullptr);

        panel.control.snapshot = Stick({0, 0}, {false, true}, 0);
        panel.RefreshTimer().Fire();
        QCOMPARE(panel.Find<QLabel>("device")->text(), QStringLiteral("Стик X-3"));
        QVERIFY(panel.Find<AxisBar>("axisBar", 0)->isEnabled());
        // The device has two axes, so rows 0 and 1 remain and those from 2 on are hidden until it
        // is gone again.
        QVERIFY(!panel.Find<QComboBox>("axisRole", 2)->isVisibleTo(joystick));
        QVERIFY(panel.Find<StickLamp>("buttonLamp", 1)->Lit());

        panel.control.snapshot = {};
        panel.RefreshTimer().Fire();
        QCOMPARE(panel.Find<QLabel>("device")->text(), none);
        // Lamps already created are kept and hidden when the device goes. Button 1 was lit, so the
        // next check shows that its lamp is also put out and would not reappear lit.
        QVERIFY(!panel.Find<StickLamp>("buttonLamp", 1)->isVisibleTo(joystick));
        QVERIFY(!panel.Find<StickLamp>("buttonLamp", 1)->Lit());
        QVERIFY(panel.Find<QComboBox>("axisRole", 2)->isVisibleTo(joystick));
    }

    // Opening the window loads the library that reads joysticks; when it cannot be loaded or
    // started, the heading says why there is no joystick, and a stick that is read shows its
    // name whatever the library's state.
    void libraryStateIsShown_data() {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("heading");
        QTest::newRow("not needed yet") << int(StickBackend::NotLoaded) << "Джойстик не подключён";
        QTest::newRow("ready") << int(StickBackend::Ready) << "Джойстик не подключён";
        QTest::newRow("missing")
            << int(StickBackend::NotLoadable)
            << "Библиотека SDL2 не найдена или не загружается: джойстик недоступен";
        QTest::newRow("not started")
            << int(StickBackend::NotStarted)
            << "Библиотека SDL2 не запустила джойстики: джойстик недоступен";
    }
    void libraryStateIsShown() {
        QFETCH(int, backend);
        QFETCH(QString, heading);
        Panel panel;
        panel.control.backend = static_cast<StickBackend>(backend);
        QCOMPARE(panel.control.prepares, 0);
        panel.Open();
        QCOMPARE(panel.control.prepares, 1);
        QCOMPARE(panel.Find<QLabel>("device")->text(), heading);

        panel.control.snapshot = Stick({0, 0}, {false}, 0);
        panel.RefreshTimer().Fire();
        QCOMPARE(panel.Find<QLabel>("device")->text(), QStringLiteral("Стик X-3"));
    }

    // Each edit reaches the drive on "Сохранить": Apply with the edited settings, then Save.
    void editsAreAppliedAndSaved_data() {
        // Only the index travels through the data table, which spares registering the case's
        // functions as a Qt meta type. The row's name tells in the output which case failed.
        QTest::addColumn<int>("edit");
        for (size_t index = 0; index < EditCases().size(); ++index)
            QTest::newRow(EditCases()[index].name) << int(index);
    }
    void editsAreAppliedAndSaved() {
        QFETCH(int, edit);
        const EditCase& test = EditCases()[size_t(edit)];
        Panel panel;
        panel.Open();
        test.edit(panel);
        QCOMPARE(panel.control.calls, Calls{});  // nothing before "Сохранить"
        panel.Click("save");
        // The editors start from the defaults plus the device name set by Panel. No editor changes
        // that name, yet it must come back unaltered in what is applied.
        JoystickSettings expected = DefaultJoystickSettings();
        expected.deviceName = "Пульт CCTV";
        test.change(expected);
        // The exact list is compared, so the order counts and an extra call, such as SetEnabled,
        // fails the test.
        QCOMPARE(panel.control.calls, (Calls{"Apply", "Save"}));
        COMPARE_SETTINGS(panel.control.applied.at(0), expected);
    }

    // "По умолчанию" fills the editors with the defaults, sends nothing, and keeps the device
    // and the switch; "Сохранить" then applies them.
    void defaultsFillTheEditors() {
        Panel panel;
        // Moves the switch, the curve, the cap, axes, a button and the hat away from their
        // defaults, so a part that "По умолчанию" forgets to reset shows up in the comparison.
        JoystickSettings custom;
        custom.enabled = false;
        custom.deviceName = "Пульт CCTV";
        custom.axes[0] = {AxisRole::Tilt, true, 0.3};
        custom.axes[4] = {AxisRole::Pan, false, 0.0};
        custom.curve = ResponseCurve::Linear;
        custom.capAtSliderSpeed = true;
        custom.buttons[0] = {BindingAction::AuxOff, 7};
        custom.hat[kRight] = {BindingAction::CameraMenu, 0};
        panel.control.settings = custom;
        JoystickWindow* joystick = panel.Open();
        // Loading the settings into the editors and reading them back must lose nothing, including
        // a dead zone of exactly 0 and the device's name.
        COMPARE_SETTINGS(joystick->Edited(), custom);
        QCOMPARE(panel.Find<QComboBox>("curve")->currentText(), QStringLiteral("Линейная"));

        panel.Click("defaults");
        JoystickSettings expected = DefaultJoystickSettings();
        expected.enabled = false;
        expected.deviceName = "Пульт CCTV";
        COMPARE_SETTINGS(joystick->Edited(), expected);
        QCOMPARE(panel.Find<QComboBox>("curve")->currentText(), QStringLiteral("Квадратичная"));
        QCOMPARE(panel.Find<QDoubleSpinBox>("axisDeadZone", 0)->value(), 0.12);
        QCOMPARE(panel.Find<QComboBox>("button0Action")->currentText(),
                 QStringLiteral("Перейти к предустановке"));
        // text() is compared because it is what the operator sees: a number where the action takes
        // one, and "—" where it takes none.
        QCOMPARE(panel.Find<QSpinBox>("button0Argument")->text(), QStringLiteral("1"));
        QCOMPARE(panel.Find<QSpinBox>("button9Argument")->text(), QStringLiteral("—"));
        QVERIFY(!panel.Find<QCheckBox>("enabled")->isChecked());
        QCOMPARE(panel.control.calls, Calls{});

        panel.Click("save");
        QCOMPARE(panel.control.calls, (Calls{"Apply", "Save"}));
        COMPARE_SETTINGS(panel.control.applied.at(0), expected);
    }

    // Closing without "Сохранить" forgets the edits: the next opening shows the settings in
    // effect, also when the drive's have changed meanwhile.
    void closingForgetsEdits() {
        Panel panel;
        JoystickWindow* joystick = panel.Open();
        panel.Choose("axisRole0", int(AxisRole::Zoom));
        panel.Find<QCheckBox>("capAtSliderSpeed")->click();
        panel.Choose("hat0Action", int(BindingAction::GoToPreset));
        // close() goes through the window's close event, as the title bar's button does, so this
        // covers closing by other means than the window's own button.
        joystick->close();
        QCOMPARE(panel.control.calls, Calls{});

        panel.Open();
        // Compared with the drive's settings and not with the defaults, since those are what an
        // opening has to load.
        COMPARE_SETTINGS(joystick->Edited(), panel.control.settings);
        QCOMPARE(panel.Find<QComboBox>("axisRole", 0)->currentText(), QStringLiteral("Поворот"));
        joystick->close();

        // Changed while the window is closed, so only a fresh load on opening can bring it into
        // the editors.
        panel.control.settings.curve = ResponseCurve::Linear;
        panel.Open();
        QCOMPARE(panel.Find<QComboBox>("curve")->currentText(), QStringLiteral("Линейная"));
    }

    // Minimised and restored, the window keeps its edits and reads the stick only while shown.
    void aRestoreKeepsEdits() {
        Panel panel;
        JoystickWindow* joystick = panel.Open();
        panel.Choose("curve", int(ResponseCurve::Linear));
        // Minimising stops the timer as closing does, but restoring must not reload the settings
        // as reopening does: the unsaved "Линейная" would turn back into "Квадратичная".
        joystick->showMinimized();
        QVERIFY(!panel.RefreshTimer().Running());
        joystick->showNormal();
        QVERIFY(panel.RefreshTimer().Running());
        QCOMPARE(panel.Find<QComboBox>("curve")->currentText(), QStringLiteral("Линейная"));
    }

    // The switch acts at once, alone; the menu's entry is the same switch, and each shows
    // what the other did.
    void theSwitchActsAtOnce() {
        Panel panel;
        QVERIFY(panel.OpenMain());
        QAction* entry = panel.MenuEntry(QStringLiteral("Джойстик включён"));
        QVERIFY(entry->isCheckable());
        panel.Open();
        QCheckBox* box = panel.Find<QCheckBox>("enabled");
        QVERIFY(box->isChecked());
        // No "Сохранить" follows: the call goes out with the click, and neither Apply nor Save
        // comes with it.
        box->click();
        QCOMPARE(panel.control.calls, Calls{"SetEnabled(false)"});

        // Triggering sends the opposite of the current state. The box has just switched the
        // joystick off, so the entry must already know this to send true.
        entry->trigger();
        QCOMPARE(panel.control.calls, (Calls{"SetEnabled(false)", "SetEnabled(true)"}));
        QVERIFY(!box->isChecked());  // not before the refresh
        panel.RefreshTimer().Fire();
        QVERIFY(box->isChecked());
        QCOMPARE(panel.control.calls.size(), size_t(2));  // showing it switches nothing

        // The menu shows the state as it opens.
        panel.control.settings.enabled = false;
        // The joystick window has been opened since, but focusWidget() still names the child that
        // last held the focus in the main window, so the key reaches the right place.
        QTest::keyClick(panel.window.focusWidget(), Qt::Key_Menu);
        QMenu* menu = panel.window.Menu().OpenMenu();
        QVERIFY(menu != nullptr);
        QVERIFY(!menu->actions().at(1)->isChecked());
        menu->close();
    }
};

// Creates the QApplication that the widgets need and runs the slots in the order they are
// declared. The .moc include below is required because a class with Q_OBJECT is defined in this
// .cpp and not in a header.
QTEST_MAIN(JoystickWindowTest)
#include "JoystickWindowTest.moc"
