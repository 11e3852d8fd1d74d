// The main control window: motions and their stop, speed, device number, AUX and menu,
// inbound data, the ways out, opacity keys, reconfiguration and the context menu.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QTest>
#include <algorithm>
#include <functional>

#include "joystick/JoystickControl.h"
#include "platform/Messages.h"
#include "support/ManualTimer.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowCameraPanel.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/PtzButton.h"
#include "ui/WindowContexts.h"
#include "ui/joystick/JoystickEntry.h"

using namespace MainWindowControl;
using Events = std::vector<std::string>;
using Frames = Events;

namespace {
// These are Pelco D frames: FF, the device address, two command bytes, pan speed, tilt speed, and
// the low byte of the sum of the five bytes after FF. Here 01 + 00 + 04 + 1F + 00 = 24. The 1F
// stands for the window's initial speed of 49, so the constants hold only while the slider has not
// been moved.
const std::string kPanLeft = "FF 01 00 04 1F 00 24";
const std::string kTiltUp = "FF 01 00 08 00 1F 28";
// A stop is the frame with no command bits and no speeds, so it is the same whichever motion it
// ends.
const std::string kStop = "FF 01 00 00 00 00 01";

enum class Link { Serial, Network, Both };

// The window over a fresh rig, with the links chosen before it opens.
struct MainWindow {
    // The members, the window among them, are built before this body runs. The settings written
    // here therefore reach the window only because it reads them when it is shown; a window that
    // copied them in its constructor would miss them.
    explicit MainWindow(Link link = Link::Serial) {
        // Each flag is on unless the other link alone was chosen: Both differs from Network and
        // from Serial, so it turns both on.
        rig.settings.FlagCom = link != Link::Network;
        rig.settings.FlagLan = link != Link::Serial;
        rig.settings.Left = 30;
        rig.settings.Top = 40;
    }

    // Shown and active, the fade-in run to its end, the log emptied.
    bool Open() {
        // Keys and focus need an active window, so a false result here means the test cannot go
        // on; callers wrap the call in QVERIFY. Clearing the log last drops what opening itself
        // records, such as "serial.restart" and "net.setup", so a test sees just its own events.
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        FinishFadeIn(window);
        rig.log.Clear();
        return true;
    }

    template <class T = QWidget>
    T* Get(int id) {
        return Control<T>(&window, id);
    }
    // The point is in the control's own coordinates, as the QTest calls on a widget expect. Events
    // sent to the window handle need geometry().center() instead, which is relative to the parent.
    QPoint Centre(int id) { return Get(id)->rect().center(); }
    void Send(uint32_t message, uintptr_t wParam) {
        // The message is addressed by the window's caption, so it reaches the window without any
        // button being involved, and lParam is fixed at 0.
        rig.windows.Send(kMainCaption, message, wParam, 0);
    }
    // Gives the bare frames in sending order. The log itself also holds sleeps, link restarts and
    // prefixes such as "serial.write", so tests that care about those compare the log instead.
    Frames Sent() const { return SentFrames(rig.log); }

    // The order of the members matters: the window is built from the rig and calls back into the
    // two fields between them, so it must come last, to be built after them and destroyed before
    // them.
    PanelRig rig;
    QWidget* dialogOwner = nullptr;
    // Runs in place of the user's work in the settings dialog. It starts as an empty function, not
    // a null one, so the callback below can call it without a check.
    std::function<void()> whileDialogRuns = [] {};
    // Stands in for the settings dialog: it keeps the owner it was given, logs "dialog", then runs
    // the hook. The log entry comes first, so anything the hook records follows it. The callback
    // holds this object's address, so the object must stay where it was built.
    CDraventDlg window{MainWindowContextOf(rig), [this](QWidget* owner) {
                           dialogOwner = owner;
                           rig.log.Add("dialog");
                           whileDialogRuns();
                       }};
};

using Gesture = std::function<void(MainWindow&, QWidget* button)>;

// One key going down or up, as the keyboard sends it.
struct KeyStep {
    bool press;
    int key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat = false;
};
using Keys = std::vector<KeyStep>;

KeyStep Down(int key, Qt::KeyboardModifiers modifiers = {}) { return {true, key, modifiers}; }
KeyStep Up(int key, Qt::KeyboardModifiers modifiers = {}) { return {false, key, modifiers}; }
// One full keystroke, with the same modifiers on both edges.
Keys Hold(int key, Qt::KeyboardModifiers modifiers = {}) {
    return {Down(key, modifiers), Up(key, modifiers)};
}

// The steps go to the given receiver whether or not it still has the focus, so a test can deliver
// a release to the widget that saw the press even after the focus has moved. Nothing is released
// at the end: a Down without its Up leaves the key held for the next call.
void Play(QWidget* receiver, const Keys& keys) {
    for (const KeyStep& step : keys)
        SendKey(receiver, step.press, step.key, step.modifiers, step.autoRepeat);
}

// Qt marks keys of the numeric pad with this modifier. It is all that tells pad 4 from the 4 of
// the main row, or pad 9 without Num Lock from Page Up.
const Qt::KeyboardModifiers kPad = Qt::KeypadModifier;
// A diagonal joins the bits of its two directions in one command byte and fills both speeds: left
// 04 with up 08 gives 0C, and 01 + 0C + 1F + 1F = 4B.
const std::string kLeftUpFrame = "FF 01 00 0C 1F 1F 4B";
const std::string kRightUpFrame = "FF 01 00 0A 1F 1F 49";
const std::string kLeftDownFrame = "FF 01 00 14 1F 1F 53";
const std::string kRightDownFrame = "FF 01 00 12 1F 1F 51";
const std::string kPanRightFrame = "FF 01 00 02 1F 00 22";
const std::string kTiltDownFrame = "FF 01 00 10 00 1F 30";

// A point of the window with no control under it.
QPoint FreeSpot(QWidget& window) {
    // Probes a grid of 4 pixels, row by row, starting 10 pixels in from the corner. childAt()
    // passes over hidden children, so a spot under a hidden control counts as free. When each
    // probe hits a control the result is (-1, -1), which a caller can tell by the negative x.
    for (int y = 10; y < window.height(); y += 4)
        for (int x = 10; x < window.width(); x += 4)
            if (window.childAt(x, y) == nullptr) return {x, y};
    return {-1, -1};
}

// A right click as the desktop delivers it: through the window, which turns it into a request
// for a context menu to the widget under the pointer.
void RightClick(MainWindow& main, QPoint windowPosition) {
    QTest::mouseClick(main.window.windowHandle(), Qt::RightButton, {}, windowPosition);
}

// The texts come in menu order, so comparing the lists checks the order of the entries as well.
QStringList Texts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) texts.append(action->text());
    return texts;
}
}  // namespace

// QTest's data columns carry their values as QVariant, so the types used in addColumn and QFETCH
// are declared to the meta-type system. Events and Frames are one type under two names: one
// declaration serves both, and a second would be a redefinition.
Q_DECLARE_METATYPE(Gesture)
Q_DECLARE_METATYPE(Keys)
Q_DECLARE_METATYPE(Link)
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(Events)
Q_DECLARE_METATYPE(std::vector<RecordedBox>)

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOpacityNotices(); }
    void cleanupTestCase() { RestoreMessageHandler(); }

    void openingPlacesTheWindowAndStartsTheLinks() {
        // This test shows the window itself instead of calling Open(), which would empty the log
        // that is checked here.
        MainWindow main(Link::Both);
        // Zeroed so that the endpoint found after showing must have been chosen by the opening,
        // from device number 1.
        main.rig.session.currentEndpoint = 0;
        main.window.show();
        QCOMPARE(main.window.pos(), QPoint(30, 40));
        QCOMPARE(main.rig.log.Events(), (Events{"serial.restart", "net.setup"}));
        QCOMPARE(main.rig.session.currentEndpoint, LoopbackEndpoint(1));
        QCOMPARE(main.Get<QLineEdit>(kSpeedField)->text(), QStringLiteral("49"));
        QCOMPARE(main.Get<QLineEdit>(kDeviceNumber)->text(), QStringLiteral("1"));
        // The slider runs opposite to the speed: position 51 is speed 100 - 51 = 49, the value in
        // the field above.
        QCOMPARE(main.Get<QSlider>(kSpeedSlider)->value(), 51);
        QCOMPARE(main.Get<QComboBox>(kAuxList)->currentText(), QStringLiteral("1"));
        // Exit holds the focus after opening, so the tests that send keys to focusWidget() are
        // sending them to this button and not to one of the pad.
        QCOMPARE(main.window.focusWidget(), main.Get(kExit));
        QVERIFY(main.window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(!main.window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!main.Get<CPtzButton>(kExit)->IsFlatLook());
        QVERIFY(main.Get<CPtzButton>(kLeft)->IconWidth() != 0);
    }

    // However the press of "Left" ends, one pan left goes out and then one stop.
    void holdingLeftSendsOneMotionAndOneStop_data() {
        QTest::addColumn<Gesture>("gesture");
        // A point left of the button, in the button's coordinates. The gestures capture it by
        // value because they run after this function has returned.
        const QPoint away(-20, 5);
        QTest::newRow("released over it") << Gesture([](MainWindow& main, QWidget* left) {
            QTest::mousePress(left, Qt::LeftButton, {}, main.Centre(kLeft));
            QTest::mouseRelease(left, Qt::LeftButton, {}, main.Centre(kLeft));
        });
        QTest::newRow("released away from it") << Gesture([away](MainWindow& main, QWidget* left) {
            QTest::mousePress(left, Qt::LeftButton, {}, main.Centre(kLeft));
            QTest::mouseMove(left, away);
            QTest::mouseRelease(left, Qt::LeftButton, {}, away);
        });
        // A plain Qt button emits released() when the pressed pointer leaves it and pressed() when
        // it comes back. Passing that on would give two motions and two stops; the expected frames
        // allow one of each.
        QTest::newRow("dragged off and back") << Gesture([away](MainWindow& main, QWidget* left) {
            QTest::mousePress(left, Qt::LeftButton, {}, main.Centre(kLeft));
            QTest::mouseMove(left, away);
            QTest::mouseMove(left, main.Centre(kLeft));
            QTest::mouseRelease(left, Qt::LeftButton, {}, main.Centre(kLeft));
        });
        QTest::newRow("press notified again while held")
            << Gesture([](MainWindow& main, QWidget* left) {
                   QTest::mousePress(left, Qt::LeftButton, {}, main.Centre(kLeft));
                   // 1 is the bit for left, the motion already under way. Asking for the running
                   // motion again must send nothing, or the frames would read left, left, left,
                   // stop.
                   main.Send(WM_PTZ_COMMAND, 1);
                   main.Send(WM_PTZ_COMMAND, 1);
                   QTest::mouseRelease(left, Qt::LeftButton, {}, main.Centre(kLeft));
               });
        QTest::newRow("Space") << Gesture([](MainWindow&, QWidget* left) {
            left->setFocus();
            QTest::keyPress(left, Qt::Key_Space);
            QTest::keyRelease(left, Qt::Key_Space);
        });
        QTest::newRow("window deactivated while held")
            << Gesture([](MainWindow& main, QWidget* left) {
                   QTest::mousePress(left, Qt::LeftButton, {}, main.Centre(kLeft));
                   // Deactivation and the release that follows could each end the motion.
                   // Whichever comes first may send the stop; the other must find nothing left to
                   // stop.
                   QEvent deactivate(QEvent::WindowDeactivate);
                   QApplication::sendEvent(left, &deactivate);
                   QTest::mouseRelease(left, Qt::LeftButton, {}, main.Centre(kLeft));
               });
    }

    void holdingLeftSendsOneMotionAndOneStop() {
        QFETCH(Gesture, gesture);
        MainWindow main;
        QVERIFY(main.Open());
        gesture(main, main.Get(kLeft));
        QCOMPARE(main.Sent(), (Frames{kPanLeft, kStop}));
        // The motion state is shared through the session, so it has to be back at 0 or the next
        // press would be judged against a motion that is over.
        QCOMPARE(int(main.rig.session.motionState), 0);
    }

    void anotherMotionWhileHeldReplacesItWithoutAStop() {
        MainWindow main;
        QVERIFY(main.Open());
        QWidget* left = main.Get(kLeft);
        QTest::mousePress(left, Qt::LeftButton, {}, main.Centre(kLeft));
        // The new motion takes over at once, with no stop in between. The release of "Left" then
        // ends whatever is running, here the tilt, so a single stop follows.
        main.Send(WM_PTZ_COMMAND, 4);  // "Up"
        QTest::mouseRelease(left, Qt::LeftButton, {}, main.Centre(kLeft));
        QCOMPARE(main.Sent(), (Frames{kPanLeft, kTiltUp, kStop}));
    }

    void doubleClickMovesAndStopsTwice() {
        MainWindow main;
        QVERIFY(main.Open());
        // Sent through the window handle so that Qt turns the quick second press into a
        // double-click event for the button. That event has to start a motion just as a press
        // does, or the second pair of frames would be missing.
        QTest::mouseDClick(main.window.windowHandle(), Qt::LeftButton, {},
                           main.Get(kLeft)->geometry().center());
        QCOMPARE(main.Sent(), (Frames{kPanLeft, kStop, kPanLeft, kStop}));
    }

    // "About" presses send 0; 0, two bits and unknown bits start nothing.
    void noMotionNoFrame() {
        MainWindow main;
        QVERIFY(main.Open());
        // The click also releases the button. With no motion running, that release must not send a
        // stop either.
        QTest::mouseClick(main.Get(kAbout), Qt::LeftButton, {}, main.Centre(kAbout));
        for (uintptr_t bits : {0u, 3u, 0x1000u}) main.Send(WM_PTZ_COMMAND, bits);
        QCOMPARE(main.Sent(), Frames{});
    }

    void sliderSetsTheSpeed_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<std::string>("panLeft");
        // Speed 100 goes out as 40 hex and 49 as 1F: 49 hundredths of 64 is 31.36, sent as 31.
        // Speed 1 would come to 0.64 and is sent as 01, so the slowest motion still has a speed.
        QTest::newRow("top") << 0 << "100" << std::string("FF 01 00 04 40 00 45");
        QTest::newRow("initial") << 51 << "49" << kPanLeft;
        QTest::newRow("one above the bottom") << 99 << "1" << std::string("FF 01 00 04 01 00 06");
        // 100 - 100 would be speed 0, but the speed does not fall below 1, so the last two
        // positions of the slider give the same speed.
        QTest::newRow("bottom") << 100 << "1" << std::string("FF 01 00 04 01 00 06");
    }

    void sliderSetsTheSpeed() {
        QFETCH(int, position);
        QFETCH(QString, speed);
        QFETCH(std::string, panLeft);
        MainWindow main;
        QVERIFY(main.Open());
        auto* slider = main.Get<QSlider>(kSpeedSlider);
        // The slider opens at 51, and QSlider signals nothing when set to the value it already
        // has. Moving it to 30 first makes the "initial" row a real change too.
        slider->setValue(30);
        slider->setValue(position);
        QCOMPARE(main.Get<QLineEdit>(kSpeedField)->text(), speed);
        main.Send(WM_PTZ_COMMAND, 1);
        // The motion was started by a message and nothing releases it, so the frame stands alone
        // without a stop.
        QCOMPARE(main.Sent(), Frames{panLeft});
    }

    // Every change, accepted or not, re-selects the endpoint and sets the network up, also
    // with only the serial link chosen; a refused change is written back and accepted again.
    void deviceNumberField_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("replaceAll");
        QTest::addColumn<std::vector<RecordedBox>>("boxes");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("setups");
        const RecordedBox outOfRange{"Введите адрес от 1 до 64", "Ошибка", BoxIcon::Error,
                                     "Vostrel"};
        const RecordedBox notANumber{"Введите целое число.", "<app>", BoxIcon::Warning, ""};
        using Boxes = std::vector<RecordedBox>;
        // Typing 5 behind 6 makes 65, above the limit of 64. The refused text counts as one change
        // and writing 6 back as another, hence two setups.
        QTest::newRow("5 behind 6") << "6"
                                    << "5" << false << Boxes{outOfRange} << "6" << 6 << 2;
        // 64 is the highest address accepted: one change, one setup and no message box.
        QTest::newRow("4 behind 6") << "6"
                                    << "4" << false << Boxes{} << "64" << 64 << 1;
        // The 0 replaces the selected 6 in a single change. If the field passed through an empty
        // text on the way, the box for a missing number would show up as well.
        QTest::newRow("0") << "6"
                           << "0" << true << Boxes{outOfRange} << "6" << 6 << 2;
        // A backspace with everything selected leaves the field empty. That is reported as not a
        // number, with a warning, and not as out of range; the old 6 comes back all the same.
        QTest::newRow("emptied") << "6"
                                 << "\b" << true << Boxes{notANumber} << "6" << 6 << 2;
    }

    void deviceNumberField() {
        QFETCH(QString, start);
        QFETCH(QString, keys);
        QFETCH(bool, replaceAll);
        QFETCH(std::vector<RecordedBox>, boxes);
        QFETCH(QString, shown);
        QFETCH(int, address);
        QFETCH(int, setups);
        MainWindow main(Link::Serial);
        QVERIFY(main.Open());
        auto* field = main.Get<QLineEdit>(kDeviceNumber);
        // Setting the start text already runs the field's handler. The counter and the endpoint
        // are therefore zeroed after it, so that what follows comes from the typed keys alone.
        field->setText(start);
        main.rig.net.setups = 0;
        main.rig.session.currentEndpoint = 0;

        TypeInto(field, keys, replaceAll);
        QCOMPARE(main.rig.boxes.Boxes(), boxes);
        QCOMPARE(field->text(), shown);
        QCOMPARE(int(main.rig.session.deviceAddress), address);
        // In the refused rows the address is 6 before and after, yet the endpoint was zeroed, so a
        // correct value here shows that the handler selected it again.
        QCOMPARE(main.rig.session.currentEndpoint, LoopbackEndpoint(uint8_t(address)));
        QCOMPARE(main.rig.net.setups, setups);
    }

    void auxAndMenuButtons_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<Events>("events");
        // The AUX number goes into the sixth byte: 01 + 09 + 03 = 0D. A second frame with command
        // 07 follows after the pause, carrying 5A for on and 5B for off.
        QTest::newRow("AUX 3 on") << kAuxOn
                                  << Events{"serial.write FF 01 00 09 00 03 0D", "sleep 200",
                                            "serial.write FF 01 00 07 00 5A 62"};
        QTest::newRow("AUX 3 off") << kAuxOff
                                   << Events{"serial.write FF 01 00 0B 00 03 0F", "sleep 200",
                                             "serial.write FF 01 00 07 00 5B 63"};
        // Both menu buttons send the same frame, 07 with 5F, so the two rows differ in nothing but
        // the button clicked.
        QTest::newRow("menu Вкл.") << kMenuOn << Events{"serial.write FF 01 00 07 00 5F 67"};
        QTest::newRow("menu Выкл") << kMenuOff << Events{"serial.write FF 01 00 07 00 5F 67"};
    }

    void auxAndMenuButtons() {
        QFETCH(int, button);
        QFETCH(Events, events);
        MainWindow main;
        QVERIFY(main.Open());
        main.Get<QComboBox>(kAuxList)->setCurrentIndex(2);  // item "3"
        QTest::mouseClick(main.Get(button), Qt::LeftButton);
        // The whole log is compared, not just the frames, because the pause has to lie between the
        // two writes.
        QCOMPARE(main.rig.log.Events(), events);
    }

    void inboundData_data() {
        QTest::addColumn<Link>("link");
        QTest::addColumn<uint32_t>("message");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<Events>("events");
        QTest::addColumn<int>("replySlot");  // slot of 'a', or -1 for none
        QTest::addColumn<int>("left");
        const QByteArray pan7 = QByteArray::fromHex("FF07000420002B");
        const QByteArray replyA = QByteArray::fromHex("FF0100611234A8");  // 'a' = 0x1234
        // The tail is one byte short of a frame. It must stay in the buffer until the rest
        // arrives, which is why each row expects 6 bytes left.
        const QByteArray tail = QByteArray::fromHex("FF0100000000");      // 6 of the next
        QTest::newRow("serial relayed to the network")
            << Link::Network << WM_SERIAL_DATA << pan7 + tail
            << Events{"net.setup", "net.send FF 07 00 04 20 00 2B -> 127.0.0.7"} << -1 << 6;
        QTest::newRow("serial decoded on the serial link")
            << Link::Serial << WM_SERIAL_DATA << replyA + tail << Events{} << 4 << 6;
        // The pan command in front of the reply has no value to store. Decoding has to step over
        // it and still find the reply, and nothing is passed on to the serial port.
        QTest::newRow("network always decoded")
            << Link::Network << WM_NET_DATA << pan7 + replyA + tail << Events{} << 4 << 6;
    }

    void inboundData() {
        QFETCH(Link, link);
        QFETCH(uint32_t, message);
        QFETCH(QByteArray, bytes);
        QFETCH(Events, events);
        QFETCH(int, replySlot);
        QFETCH(int, left);
        MainWindow main(link);
        QVERIFY(main.Open());
        // The message carries no data. The bytes lie in the receive buffer shared with the window,
        // one per link, so they must be appended before the message is sent.
        ReceiveBuffer& buffer = message == WM_SERIAL_DATA ? main.rig.serialRx : main.rig.netRx;
        buffer.Append(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));

        main.Send(message, 0);
        QCOMPARE(main.rig.log.Events(), events);
        QCOMPARE(int(buffer.Count()), left);
        // Starts from empty values and fills at most one slot, so the comparison also fails if
        // decoding touched a slot it should not have.
        ReplyValues expected;
        if (replySlot >= 0) expected.values[size_t(replySlot)] = 0x1234;
        QVERIFY(main.window.Replies() == expected);

        main.Get<QLineEdit>(kDeviceNumber)
            ->setText(QStringLiteral("2"));  // a new device clears them
        QVERIFY(main.window.Replies() == ReplyValues{});
    }

    void waysOut_data() {
        QTest::addColumn<Gesture>("gesture");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Выход") << Gesture([](MainWindow& main, QWidget*) {
            QTest::mouseClick(main.Get(kExit), Qt::LeftButton);
        }) << int(QDialog::Accepted)
                               << true;
        QTest::newRow("Enter in the device field") << Gesture([](MainWindow& main, QWidget*) {
            QTest::keyClick(main.Get(kDeviceNumber), Qt::Key_Return);
        }) << int(QDialog::Accepted) << true;
        QTest::newRow("Escape") << Gesture([](MainWindow& main, QWidget*) {
            QTest::keyClick(main.Get(kDeviceNumber), Qt::Key_Escape);
        }) << int(QDialog::Rejected)
                                << false;
    }

    // Only the exit path saves the position and keeps the stored opacity for the next start.
    void waysOut() {
        QFETCH(Gesture, gesture);
        QFETCH(int, result);
        QFETCH(bool, saved);
        MainWindow main;
        // 7 is a marker, different from the 215 that the step below stores, so the end of the test
        // can tell whether the setting was written.
        main.rig.settings.exitHue = 7;
        QVERIFY(main.Open());
        main.window.StepAlphaDown();  // shows 220, stores 215

        // These gestures find their own controls, so no button is passed.
        gesture(main, nullptr);
        QVERIFY(!main.window.isVisible());
        QCOMPARE(main.window.result(), result);
        // No motion was running, so leaving must not send a stop.
        QCOMPARE(main.Sent(), Frames{});
        if (saved) {
            QCOMPARE(main.rig.profile.WriteLog(),
                     (std::vector<std::string>{"Settings/Left", "Settings/Top"}));
            // The default of -1 is not an expected position, so a value that was never written
            // cannot pass for a saved one.
            QCOMPARE(main.rig.profile.GetInt("Settings", "Left", -1), 30);
            QCOMPARE(main.rig.profile.GetInt("Settings", "Top", -1), 40);
            QCOMPARE(int(main.rig.settings.exitHue), 215);
        } else {
            QVERIFY(main.rig.profile.WriteLog().empty());
            QCOMPARE(int(main.rig.settings.exitHue), 7);
        }
    }

    void shiftedPlusStepsOnce() {
        MainWindow main;
        QVERIFY(main.Open());
        const int level = main.window.AlphaLevel();
        TypeCharacter(main.Get(kLeft), Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
        QCOMPARE(int(main.window.AlphaLevel()), level);
        TypeCharacter(main.Get(kLeft), Qt::Key_Plus, Qt::ShiftModifier, QStringLiteral("+"));
        // One step is 5, so a keystroke handled twice would show as 10. Above, the same character
        // without Shift must leave the level as it was.
        QCOMPARE(int(main.window.AlphaLevel()), level + 5);
    }

    // Keys held and released on the focused button, as the pad's buttons would be.
    void keysDriveLikeThePad_data() {
        QTest::addColumn<Keys>("keys");
        QTest::addColumn<Frames>("frames");
        const auto moveAndStop = [](const std::string& frame) { return Frames{frame, kStop}; };
        QTest::newRow("Left") << Hold(Qt::Key_Left) << moveAndStop(kPanLeft);
        QTest::newRow("Right") << Hold(Qt::Key_Right) << moveAndStop(kPanRightFrame);
        QTest::newRow("Up") << Hold(Qt::Key_Up) << moveAndStop(kTiltUp);
        QTest::newRow("Down") << Hold(Qt::Key_Down) << moveAndStop(kTiltDownFrame);
        QTest::newRow("pad 4") << Hold(Qt::Key_4, kPad) << moveAndStop(kPanLeft);
        QTest::newRow("pad 6") << Hold(Qt::Key_6, kPad) << moveAndStop(kPanRightFrame);
        QTest::newRow("pad 8") << Hold(Qt::Key_8, kPad) << moveAndStop(kTiltUp);
        QTest::newRow("pad 2") << Hold(Qt::Key_2, kPad) << moveAndStop(kTiltDownFrame);
        QTest::newRow("pad 7") << Hold(Qt::Key_7, kPad) << moveAndStop(kLeftUpFrame);
        QTest::newRow("pad 9") << Hold(Qt::Key_9, kPad) << moveAndStop(kRightUpFrame);
        QTest::newRow("pad 1") << Hold(Qt::Key_1, kPad) << moveAndStop(kLeftDownFrame);
        QTest::newRow("pad 3") << Hold(Qt::Key_3, kPad) << moveAndStop(kRightDownFrame);
        // Without Num Lock the pad's 9 arrives as Page Up with the keypad modifier. It must still
        // mean the diagonal, while the separate Page Up key further down drives the focus.
        QTest::newRow("pad 9 without Num Lock")
            << Hold(Qt::Key_PageUp, kPad) << moveAndStop(kRightUpFrame);
        QTest::newRow("pad 1 without Num Lock")
            << Hold(Qt::Key_End, kPad) << moveAndStop(kLeftDownFrame);
        // Zoom and focus frames have both speed bytes at 00, so the slider has no say in them. 20
        // and 40 sit in the fourth byte with the pan and tilt bits.
        QTest::newRow("pad +") << Hold(Qt::Key_Plus, kPad) << moveAndStop("FF 01 00 20 00 00 21");
        QTest::newRow("pad -") << Hold(Qt::Key_Minus, kPad) << moveAndStop("FF 01 00 40 00 00 41");
        QTest::newRow("Page Up") << Hold(Qt::Key_PageUp) << moveAndStop("FF 01 00 80 00 00 81");
        // This command's bit is in the third byte, not the fourth: 01 + 01 = 02.
        QTest::newRow("Page Down") << Hold(Qt::Key_PageDown) << moveAndStop("FF 01 01 00 00 00 02");
        // Some platforms report a held key as release and press pairs marked as repeats. Acting on
        // them would make the camera stop and start again; six events must give just the first
        // press and the last release.
        QTest::newRow("auto-repeat sends nothing new") << Keys{Down(Qt::Key_Left),
                                                               {false, Qt::Key_Left, {}, true},
                                                               {true, Qt::Key_Left, {}, true},
                                                               {false, Qt::Key_Left, {}, true},
                                                               {true, Qt::Key_Left, {}, true},
                                                               Up(Qt::Key_Left)}
                                                       << moveAndStop(kPanLeft);
        // Adding a direction changes the motion directly, from 04 to 0C. Dropping one goes through
        // a stop: releasing Up sends the stop and then left again, and releasing Left sends the
        // last stop. Four key events make five frames.
        QTest::newRow("two arrows give the diagonal; releasing one goes on with the other")
            << Keys{Down(Qt::Key_Left), Down(Qt::Key_Up), Up(Qt::Key_Up), Up(Qt::Key_Left)}
            << Frames{kPanLeft, kLeftUpFrame, kStop, kPanLeft, kStop};
        QTest::newRow("down and right, released together")
            << Keys{Down(Qt::Key_Down), Down(Qt::Key_Right), Up(Qt::Key_Down), Up(Qt::Key_Right)}
            << Frames{kTiltDownFrame, kRightDownFrame, kStop, kPanRightFrame, kStop};
        // Left stays held but has no effect once Right is down. Its release still counts as a
        // change, so a stop goes out and the same pan right starts again.
        QTest::newRow("of two opposite arrows the later wins")
            << Keys{Down(Qt::Key_Left), Down(Qt::Key_Right), Up(Qt::Key_Left), Up(Qt::Key_Right)}
            << Frames{kPanLeft, kPanRightFrame, kStop, kPanRightFrame, kStop};
        QTest::newRow("a release of a key not held sends nothing")
            << Keys{Up(Qt::Key_Left)} << Frames{};
        QTest::newRow("the main row's digits do nothing") << Hold(Qt::Key_4) << Frames{};
        QTest::newRow("Shift with pad + is the opacity")
            << Hold(Qt::Key_Plus, kPad | Qt::ShiftModifier) << Frames{};
        QTest::newRow("Ctrl with an arrow does nothing")
            << Hold(Qt::Key_Left, Qt::ControlModifier) << Frames{};
    }

    void keysDriveLikeThePad() {
        QFETCH(Keys, keys);
        QFETCH(Frames, frames);
        MainWindow main;
        QVERIFY(main.Open());
        // All steps go to the control that had the focus at the start, which is Exit, so these
        // keys work without the focus on a pad button.
        Play(main.window.focusWidget(), keys);
        QCOMPARE(main.Sent(), frames);
        QCOMPARE(int(main.rig.session.motionState), 0);
    }

    // The slider's speed; its own arrows are the camera's while it has the focus.
    void keysUseTheSliderSpeedAndTakeItsArrows() {
        MainWindow main;
        QVERIFY(main.Open());
        auto* slider = main.Get<QSlider>(kSpeedSlider);
        // Position 0 is speed 100, hence the 40 in the expected frame.
        slider->setValue(0);
        slider->setFocus();
        Play(slider, Hold(Qt::Key_Right));
        QCOMPARE(main.Sent(), (Frames{"FF 01 00 02 40 00 43", kStop}));
        // Had the slider taken the arrow as well, it would have moved off 0 and changed the speed
        // during the pan.
        QCOMPARE(slider->value(), 0);
    }

    void aHoldCutShortStopsOnce_data() {
        QTest::addColumn<Gesture>("cut");
        QTest::newRow("window deactivated") << Gesture([](MainWindow& main, QWidget*) {
            QEvent deactivate(QEvent::WindowDeactivate);
            QApplication::sendEvent(&main.window, &deactivate);
        });
        QTest::newRow("focus into the device number")
            << Gesture([](MainWindow& main, QWidget*) { main.Get(kDeviceNumber)->setFocus(); });
        QTest::newRow("window hidden")
            << Gesture([](MainWindow& main, QWidget*) { main.window.hide(); });
    }

    void aHoldCutShortStopsOnce() {
        QFETCH(Gesture, cut);
        MainWindow main;
        QVERIFY(main.Open());
        QWidget* focused = main.window.focusWidget();
        Play(focused, {Down(Qt::Key_Left), Down(Qt::Key_Up)});
        cut(main, focused);
        // The releases come after the cut. Were Left still remembered as held, the release of Up
        // would send a stop and pan left again, as it does in an uninterrupted hold, so the cut
        // has to forget the held keys altogether.
        Play(focused, {Up(Qt::Key_Up), Up(Qt::Key_Left)});
        QCOMPARE(main.Sent(), (Frames{kPanLeft, kLeftUpFrame, kStop}));
    }

    // In the device number field the arrows and Page keys stay the field's.
    void aTextFieldKeepsItsKeys() {
        MainWindow main;
        QVERIFY(main.Open());
        auto* field = main.Get<QLineEdit>(kDeviceNumber);
        field->setFocus();
        field->setText(QStringLiteral("12"));
        field->setCursorPosition(2);
        Play(field, Hold(Qt::Key_Left));
        Play(field, Hold(Qt::Key_PageUp));
        Play(field, Hold(Qt::Key_Plus, kPad));
        // One step from 2 to 1 shows that the arrow did reach the field, and was not merely kept
        // from the camera.
        QCOMPARE(field->cursorPosition(), 1);
        QCOMPARE(main.Sent(), Frames{});
    }

    void padButtonsNameTheirKeys() {
        MainWindow main;
        QVERIFY(main.Open());
        QCOMPARE(main.Get(kLeft)->toolTip(), QStringLiteral("Влево (←)"));
        QCOMPARE(main.Get(kRight)->toolTip(), QStringLiteral("Вправо (→)"));
        QCOMPARE(main.Get(kZoomTele)->toolTip(), QStringLiteral("Приблизить (Num +)"));
        QCOMPARE(main.Get(kFocusNear)->toolTip(), QStringLiteral("Фокус ближе (PgDn)"));
        // The remaining pad buttons are checked just for having a tooltip; the id in the message
        // tells which one failed.
        for (int id : {kUp, kDown, kRightUp, kLeftUp, kRightDown, kLeftDown, kZoomWide, kFocusFar})
            QVERIFY2(!main.Get(id)->toolTip().isEmpty(), qPrintable(QString::number(id)));
    }

    // With "Pelco P" chosen the held button goes out in Pelco P: device 1 is address 0.
    void pelcoPChosenSpeaksPelcoP() {
        MainWindow main;
        // The protocol is set before Open(), like the links, so that the window is shown with it.
        main.rig.settings.Protocol = 1;
        QVERIFY(main.Open());
        QTest::mousePress(main.Get(kLeft), Qt::LeftButton, {}, main.Centre(kLeft));
        QTest::mouseRelease(main.Get(kLeft), Qt::LeftButton, {}, main.Centre(kLeft));
        Play(main.window.focusWidget(), Hold(Qt::Key_Up));
        // A Pelco P frame is A0, the address, four data bytes, AF, and the XOR of the seven bytes
        // before it. For the stop, A0 ^ AF = 0F; for pan left, 0F ^ 04 ^ 1F = 14. The mouse and
        // the key must both go through the chosen protocol.
        QCOMPARE(main.Sent(), (Frames{"A0 00 00 04 1F 00 AF 14", "A0 00 00 00 00 00 AF 0F",
                                      "A0 00 00 08 00 1F AF 18", "A0 00 00 00 00 00 AF 0F"}));
    }

    // Release, the dialog owned by the window, the endpoint of the rebuilt map, the links.
    void configureRunsTheDialogBetweenReleaseAndRestart() {
        MainWindow main(Link::Both);
        QVERIFY(main.Open());
        // Changes the map's entry for device 1 while the dialog is up, as a changed configuration
        // would. The window has to look the endpoint up again afterwards; one read before the
        // dialog would still be that of the old map.
        main.whileDialogRuns = [&main] { main.rig.map.entries[1] = LoopbackEndpoint(99); };
        QTest::mouseClick(main.Get(kConfigure), Qt::LeftButton);
        // The order is the point: the port is given up before the dialog runs and taken again
        // after it, and the network follows the serial link as it does on opening.
        QCOMPARE(main.rig.log.Events(),
                 (Events{"serial.release", "dialog", "serial.restart", "net.setup"}));
        QCOMPARE(main.dialogOwner, &main.window);
        QCOMPARE(main.rig.session.currentEndpoint, LoopbackEndpoint(99));
    }

    void contextMenuOpensOnAFreeSpotAndFromTheKeys_data() {
        QTest::addColumn<Gesture>("ask");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right click on a free spot") << Gesture([](MainWindow& main, QWidget*) {
            const QPoint free = FreeSpot(main.window);
            // A failed QVERIFY leaves just this lambda, not the test function. The failure is
            // still recorded.
            QVERIFY(free.x() >= 0);
            RightClick(main, free);
        }) << true;
        QTest::newRow("right click on a pad button") << Gesture([](MainWindow& main, QWidget*) {
            // geometry() is relative to the parent, so for a direct child of the window its centre
            // is also a position in the window.
            RightClick(main, main.Get(kLeft)->geometry().center());
        }) << false;
        QTest::newRow("right click on the speed slider") << Gesture([](MainWindow& main, QWidget*) {
            RightClick(main, main.Get(kSpeedSlider)->geometry().center());
        }) << false;
        QTest::newRow("Menu key") << Gesture([](MainWindow& main, QWidget*) {
            QTest::keyClick(main.window.focusWidget(), Qt::Key_Menu);
        }) << true;
        QTest::newRow("Shift+F10") << Gesture([](MainWindow& main, QWidget*) {
            QTest::keyClick(main.window.focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        }) << true;
        QTest::newRow("F10 alone") << Gesture([](MainWindow& main, QWidget*) {
            QTest::keyClick(main.window.focusWidget(), Qt::Key_F10);
        }) << false;
        QTest::newRow("Menu key in a text field, which keeps its own")
            << Gesture([](MainWindow& main, QWidget*) {
                   // The field takes the focus first and then answers the key with its own menu,
                   // which OpenMenu() does not report.
                   main.Get(kDeviceNumber)->setFocus();
                   QTest::keyClick(main.Get(kDeviceNumber), Qt::Key_Menu);
               })
            << false;
    }

    void contextMenuOpensOnAFreeSpotAndFromTheKeys() {
        QFETCH(Gesture, ask);
        QFETCH(bool, opens);
        MainWindow main;
        QVERIFY(main.Open());
        // An entry is its text, its shortcut, a function telling whether it is checked, and its
        // action. The empty braces mean no shortcut and no check mark.
        main.window.Menu().Add({QStringLiteral("Монитор линии…"), {}, {}, [] {}});
        main.window.Menu().Add({QStringLiteral("Джойстик…"), {}, {}, [] {}});
        ask(main, nullptr);
        // The menu is still open when ask() returns, so it has to be opened without blocking. A
        // menu run by exec() would hold the test inside the key press or click.
        QMenu* menu = main.window.Menu().OpenMenu();
        QCOMPARE(menu != nullptr && menu->isVisible(), opens);
        if (menu != nullptr) {
            QCOMPARE(Texts(*menu), (QStringList{"Монитор линии…", "Джойстик…"}));
            // An open popup takes the mouse and keyboard input of the application, so it is closed
            // before the next row.
            menu->close();
        }
        QCOMPARE(main.Sent(), Frames{});
    }

    void contextMenuWithoutEntriesShowsNothing() {
        MainWindow main;
        QVERIFY(main.Open());
        RightClick(main, FreeSpot(main.window));
        QTest::keyClick(main.window.focusWidget(), Qt::Key_Menu);
        QCOMPARE(main.window.Menu().OpenMenu(), nullptr);
        // No popup of any kind may be up, which would also catch an empty menu that OpenMenu()
        // does not report.
        QCOMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // An entry runs its action when chosen, or by its shortcut with the menu closed; a
    // checkable one shows its state as it is when the menu opens.
    void contextMenuEntriesRunAndShowTheirState() {
        MainWindow main;
        QVERIFY(main.Open());
        QStringList ran;
        bool shown = false;
        main.window.Menu().Add({QStringLiteral("Монитор линии…"), {}, {}, [&] {
                                    ran.append(QStringLiteral("monitor"));
                                }});
        main.window.Menu().Add({QStringLiteral("Джойстик…"), QKeySequence(Qt::CTRL | Qt::Key_J),
                                [&] { return shown; },
                                [&] { ran.append(QStringLiteral("stick")); }});

        QTest::keyClick(main.window.focusWidget(), Qt::Key_Menu);
        QMenu* menu = main.window.Menu().OpenMenu();
        QVERIFY(menu != nullptr);
        // An entry is checkable when it was given a state function: the first has none, the second
        // has one that returns false for now.
        QVERIFY(!menu->actions().at(0)->isCheckable());
        QVERIFY(menu->actions().at(1)->isCheckable());
        QVERIFY(!menu->actions().at(1)->isChecked());
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions().at(0)).center());
        QCOMPARE(ran, QStringList{"monitor"});
        QCOMPARE(QApplication::activePopupWidget(), nullptr);  // chosen, the menu closed

        // Sent with the menu closed, so the shortcut has to work from the window itself and not
        // just as a key of the open menu.
        QTest::keyClick(main.window.focusWidget(), Qt::Key_J, Qt::ControlModifier);
        QCOMPARE(ran, (QStringList{"monitor", "stick"}));

        // Changed after the first menu was shown. The tick expected below means that the state
        // function is asked again at each opening, so the menu pointer is fetched anew too.
        shown = true;
        QTest::keyClick(main.window.focusWidget(), Qt::Key_F10, Qt::ShiftModifier);
        menu = main.window.Menu().OpenMenu();
        QVERIFY(menu != nullptr);
        QVERIFY(menu->actions().at(1)->isChecked());
        menu->close();
    }

    // The joystick's camera buttons write the number into the field, whose handler takes it
    // as if typed: the endpoint follows and the network is set up again; the same number does
    // nothing. The drive reads the slider's speed from the window.
    void theJoysticksCameraNumberGoesThroughTheField() {
        MainWindow main(Link::Serial);
        QVERIFY(main.Open());
        // Zeroed after opening, so that the count covers the two selections alone.
        main.rig.net.setups = 0;
        MainWindowCameraPanel panel(main.window);
        panel.SelectDevice(9);
        QCOMPARE(main.Get<QLineEdit>(kDeviceNumber)->text(), QStringLiteral("9"));
        QCOMPARE(int(main.rig.session.deviceAddress), 9);
        QCOMPARE(main.rig.session.currentEndpoint, LoopbackEndpoint(9));
        QCOMPARE(main.rig.net.setups, 1);
        panel.SelectDevice(9);
        QCOMPARE(main.rig.net.setups, 1);
        QCOMPARE(panel.SliderSpeed(), main.window.Speed());
        QCOMPARE(main.Sent(), Frames{});
    }

    // "Джойстик включён": checked while the drive is on; choosing it turns the drive off, and
    // on again.
    void theJoystickSwitchInTheMenu() {
        struct SwitchOnly final : JoystickControl {
            StickSnapshot Snapshot() const override { return {}; }
            const JoystickSettings& Settings() const override { return settings; }
            void Apply(const JoystickSettings&) override {}
            void Save() override {}
            void SetEnabled(bool enabled) override {
                settings.enabled = enabled;
                calls.push_back(enabled);
            }
            void Prepare() override {}
            StickBackend Backend() const override { return StickBackend::NotLoaded; }
            JoystickSettings settings;
            std::vector<bool> calls;
        } joystick;
        MainWindow main;
        QVERIFY(main.Open());
        AddJoystickEntry(main.window, {joystick, [] { return std::make_unique<ManualTimer>(); }});
        // The first pass expects a checked entry, so it relies on JoystickSettings being enabled
        // by default. The second pass finds the state that the first one left behind.
        for (const bool enabledBefore : {true, false}) {
            QTest::keyClick(main.window.focusWidget(), Qt::Key_Menu);
            QMenu* menu = main.window.Menu().OpenMenu();
            QVERIFY(menu != nullptr);
            const QList<QAction*> actions = menu->actions();
            // Looked up by its text and not by position, so other entries in the menu do not
            // matter.
            const auto found = std::find_if(actions.begin(), actions.end(), [](QAction* action) {
                return action->text() == QStringLiteral("Джойстик включён");
            });
            QVERIFY(found != actions.end());
            QAction* entry = *found;
            QVERIFY(entry->isCheckable());
            QCOMPARE(entry->isChecked(), enabledBefore);
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            QCOMPARE(joystick.calls.back(), !enabledBefore);
        }
        // Exactly two calls in all: opening the menu and reading the state must not switch the
        // drive.
        QCOMPARE(joystick.calls, (std::vector<bool>{false, true}));
    }

    // A held key's repeats as presses without releases move the camera once; the stop leaves
    // with the release.
    void aKeyRepeatedAsPressesMovesOnce() {
        MainWindow main;
        QVERIFY(main.Open());
        // These presses are not marked as repeats, so they can be recognised only by the key being
        // held already. The second call shows that this memory belongs to the window and not to
        // one run of keys.
        Play(main.window.focusWidget(), {Down(Qt::Key_Left), Down(Qt::Key_Left)});
        Play(main.window.focusWidget(), {Down(Qt::Key_Left)});
        QCOMPARE(main.Sent(), Frames{kPanLeft});
        Play(main.window.focusWidget(), {Up(Qt::Key_Left)});
        QCOMPARE(main.Sent(), (Frames{kPanLeft, kStop}));
    }

    void lessThanMinimises() {
        MainWindow main;
        QVERIFY(main.Open());
        QTest::mouseClick(main.Get(kMinimise), Qt::LeftButton);
        QVERIFY(main.window.isMinimized());
    }
};

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The test class with
// Q_OBJECT sits in this source file, so the moc output has to be included after it.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
