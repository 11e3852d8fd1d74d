// CPtzButton: press notifications, hold ends, hover lighting and the painted face.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "platform/Messages.h"
#include "support/ManualTimer.h"
#include "support/Recorders.h"
#include "ui/PtzButton.h"

namespace {
// Each colour is distinct, so one pixel tells which palette role or icon painted it. Light and
// shadow are one step off pure white and black, so a stray white or black pixel does not match
// them.
const QColor kBackground(0, 128, 0);
const QColor kLight(255, 255, 254);
const QColor kMidlight(200, 200, 200);
const QColor kShadow(0, 0, 1);
const QColor kDark(100, 100, 100);
const QColor kFocusMark(255, 0, 255);
const QColor kHot(255, 0, 0);
const QColor kNormal(0, 0, 255);
const QPoint kCentre(20, 15);
// Left of the button but still on the dialog: the button stands at (20, 20), so this point is (5,
// 25) there, clear of the other button too.
const QPoint kOutside(-15, 5);

QIcon SolidIcon(const QColor& colour, int side) {
    QPixmap pixmap(side, side);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// First pixel of this colour in reading order: the top-left corner of a solid square.
QPoint FirstPixel(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour) return {x, y};
    // No pixel of a face lies here, so a missing colour fails a comparison with a real position.
    return {-1, -1};
}

// The bottom and right of a QRect are its last row and column, hence the inclusive loops. The area
// has to lie inside the image.
int CountPixels(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixelColor(x, y) == colour) ++count;
    return count;
}

// A 40x30 button on a plain dialog, next to an ordinary button that can take the focus, with
// the main window registered under its caption. Given a holdback, the button uses it.
struct Host {
    // The initialisers follow the order of the members: the window system and the dialog exist
    // before the button that takes them, and the button before the spies that watch it. The dialog
    // owns both buttons and deletes them.
    explicit Host(std::unique_ptr<KeyReleaseHoldback> holdback = nullptr)
        : button(holdback ? new CPtzButton(windows, std::move(holdback), &dialog)
                          : new CPtzButton(windows, &dialog)),
          other(new QPushButton(QStringLiteral("other"), &dialog)),
          clicks(button, &QAbstractButton::clicked),
          holdEnds(button, &CPtzButton::holdEnded) {
        mainWindow.onMessage = [this](uint32_t message, uintptr_t wParam, intptr_t lParam) {
            // Any other message, or one with a non-zero lParam, is left out of commands, so a test
            // that counts commands would notice a press sent in the wrong form.
            if (message == WM_PTZ_COMMAND && lParam == 0) {
                commands.push_back(wParam);
                // The hook runs while the button is still inside its send, which lets PaintLog
                // place the command exactly among the paints.
                if (onCommand) onCommand();
            }
            return intptr_t{0};
        };
        windows.AddWindow(std::string(kMainCaption), &mainWindow);

        QPalette palette = dialog.palette();
        palette.setColor(QPalette::Window, kBackground);
        palette.setColor(QPalette::Light, kLight);
        palette.setColor(QPalette::Midlight, kMidlight);
        palette.setColor(QPalette::Shadow, kShadow);
        palette.setColor(QPalette::Dark, kDark);
        palette.setColor(QPalette::WindowText, kFocusMark);
        dialog.setPalette(palette);
        dialog.resize(200, 80);
        button->setGeometry(20, 20, 40, 30);
        button->setText(QStringLiteral("Left"));
        other->setGeometry(100, 20, 60, 30);
    }

    // Shown, active, with the focus on the other button.
    bool Open() {
        dialog.show();
        dialog.activateWindow();
        // Focus and hover both depend on an active window, so a test stops here if the desktop
        // does not activate the dialog.
        if (!QTest::qWaitForWindowActive(&dialog)) return false;
        // The focus is parked on the other button, so a test that needs it on the button under
        // test moves it there itself.
        other->setFocus();
        return !button->hasFocus();
    }

    // The event is sent straight to the button, so the test does not depend on where the real
    // pointer is.
    void PointerEnters() {
        QEnterEvent enter(kCentre, kCentre, button->mapToGlobal(kCentre));
        QApplication::sendEvent(button, &enter);
    }

    // Grabbed through the dialog, so whatever the button leaves unpainted shows the dialog's
    // background. The image starts at the button's corner, so its coordinates are the button's
    // own.
    QImage Face() { return dialog.grab(button->geometry()).toImage(); }

    FakeWindowSystem windows;
    CallbackTarget mainWindow;
    std::vector<uintptr_t> commands;
    std::function<void()> onCommand;
    QDialog dialog;
    CPtzButton* button;
    QPushButton* other;
    QSignalSpy clicks;
    QSignalSpy holdEnds;
};

// The button as the desktop repeats a held key, its holdback's wait fired by hand.
struct HeldSpace {
    // The timer is created first and kept as a plain pointer, then handed over to the holdback. It
    // must therefore be declared before host and may be used only while host lives.
    explicit HeldSpace(KeyRepeat repeat)
        : timer(new ManualTimer),
          host(std::make_unique<KeyReleaseHoldback>(repeat, std::unique_ptr<OneShotTimer>(timer))) {
    }

    // Space goes down on the focused button.
    bool Press() {
        if (!host.Open()) return false;
        // Open leaves the focus on the other button, and the key has to go to the focused one.
        host.button->setFocus();
        QTest::keyPress(host.button, Qt::Key_Space);
        return true;
    }

    ManualTimer* timer;  // owned by the button's holdback
    Host host;
};

// The button's paints, by the look they give it, and the commands and stops (the ends of a
// hold) in between; a repeat of the
// last entry is not logged again.
class PaintLog : public QObject {
public:
    // The filter sees a paint before the button handles it, and the command and stop entries are
    // added from inside their own notifications, so the log keeps the true order. The log must be
    // destroyed before its Host.
    explicit PaintLog(Host& host) : host(host), button(host.button) {
        button->installEventFilter(this);
        host.onCommand = [this] { Add(QStringLiteral("command")); };
        connect(button, &CPtzButton::holdEnded, this, [this] { Add(QStringLiteral("stop")); });
    }
    // The hook captures this log, so it is cleared before the log goes; a later command would
    // otherwise call into a dead object.
    ~PaintLog() override { host.onCommand = nullptr; }

    QStringList entries;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            Add(button->isDown() ? QStringLiteral("pressed look")
                                 : QStringLiteral("released look"));
        // The event is passed on, so the button still paints itself.
        return false;
    }

private:
    void Add(const QString& entry) {
        if (entries.isEmpty() || entries.back() != entry) entries.append(entry);
    }

    Host& host;
    CPtzButton* button;
};

// Runs every paint that is due.
void PaintNow() {
    // Repaints asked for by update() are posted, so they are delivered here first; the call after
    // it handles what the platform still has waiting.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

enum class Cut { FocusMoves, Disabled, Hidden, WindowDeactivated, WindowBlocked };
}  // namespace

// Needed so that these enums can be columns of test data. The macro has to stand outside any
// namespace, which is why it follows the closing brace.
Q_DECLARE_METATYPE(Cut)
Q_DECLARE_METATYPE(KeyRepeat)

class PtzButtonTest : public QObject {
    Q_OBJECT

private slots:
    // Each caption takes the next bit in this order: Left is 1, Right 2, Up 4, and so on to
    // FocusNear at 2048. The other captions must give 0, which shows that the match is exact in
    // case and blanks.
    void pressSendsTheCaptionsCommandBit_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("bit");
        const char* motions[] = {"Left",     "Right",    "Up",       "Down",
                                 "LeftUp",   "RightUp",  "LeftDown", "RightDown",
                                 "ZoomTele", "ZoomWide", "FocusFar", "FocusNear"};
        int bit = 1;
        for (const char* caption : motions) {
            QTest::newRow(caption) << QString::fromLatin1(caption) << bit;
            bit <<= 1;
        }
        QTest::newRow("Выход") << QStringLiteral("Выход") << 0;
        QTest::newRow("About") << QStringLiteral("About") << 0;
        QTest::newRow("lower case") << QStringLiteral("left") << 0;
        QTest::newRow("trailing blank") << QStringLiteral("Left ") << 0;
    }

    void pressSendsTheCaptionsCommandBit() {
        QFETCH(QString, caption);
        QFETCH(int, bit);
        Host host;
        QVERIFY(host.Open());
        // The caption changes after the window is shown, so the command has to be worked out from
        // the text at the time of the press.
        host.button->setText(caption);

        QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
        // With an unknown caption one message is still sent, carrying 0, so the list holds a
        // single 0 and is not empty.
        QCOMPARE(host.commands, std::vector<uintptr_t>{uintptr_t(bit)});
        QTest::mouseRelease(host.button, Qt::LeftButton, {}, kCentre);
        QCOMPARE(host.commands.size(), size_t(1));  // the release sends nothing
        QCOMPARE(host.windows.Messages().at(0).caption, std::string(kMainCaption));
    }

    void dragOffAndBackPressesAgainWithinOneHold() {
        Host host;
        QVERIFY(host.Open());
        QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
        host.button->repaint();  // drawing never sends
        // Dragging off lifts the button but the mouse button is still held, so the hold has not
        // ended yet.
        QTest::mouseMove(host.button, kOutside);
        QVERIFY(!host.button->isDown());
        QCOMPARE(host.holdEnds.count(), 0);
        QTest::mouseMove(host.button, kCentre);
        QVERIFY(host.button->isDown());
        QTest::mouseRelease(host.button, Qt::LeftButton, {}, kCentre);

        // Coming back sends the command a second time, while the click and the end of the hold are
        // counted once, at the release.
        QCOMPARE(host.commands, (std::vector<uintptr_t>{1, 1}));
        QCOMPARE(host.clicks.count(), 1);
        QCOMPARE(host.holdEnds.count(), 1);
    }

    // The command of a press leaves first; the pressed look is painted after it.
    void pressIsSentBeforeItsLookIsPainted_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("log");
        const QStringList onePress{"command", "pressed look"};
        QTest::newRow("mouse button") << "mouse" << onePress;
        QTest::newRow("Space") << "space" << onePress;
        QTest::newRow("drag off and back")
            << "drag"
            << QStringList{"command", "pressed look", "released look", "command", "pressed look"};
    }

    void pressIsSentBeforeItsLookIsPainted() {
        QFETCH(QString, press);
        QFETCH(QStringList, log);
        Host host;
        QVERIFY(host.Open());
        if (press == "space") host.button->setFocus();
        // The paints caused by showing and focusing are done before the log starts, so they do not
        // appear in it.
        PaintNow();
        PaintLog paints(host);

        if (press == "space") {
            QTest::keyPress(host.button, Qt::Key_Space);
        } else {
            QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
        }
        PaintNow();
        if (press == "drag") {
            QTest::mouseMove(host.button, kOutside);
            PaintNow();
            QTest::mouseMove(host.button, kCentre);
            PaintNow();
        }
        QCOMPARE(paints.entries, log);
        // The log merges equal neighbours, so two commands in a row would look like one. Counting
        // them separately catches that.
        QCOMPARE(host.commands.size(), size_t(log.count("command")));
    }

    // The stop of a release leaves first too; the released look is painted after it.
    void releaseStopsBeforeItsLookIsPainted_data() {
        QTest::addColumn<QString>("release");
        QTest::addColumn<KeyRepeat>("repeat");
        QTest::newRow("mouse button") << "mouse" << KeyRepeat::Presses;
        QTest::newRow("Space") << "space" << KeyRepeat::Presses;
        QTest::newRow("Space, its release held back until the wait is over")
            << "space" << KeyRepeat::ReleasePressPairs;
    }

    void releaseStopsBeforeItsLookIsPainted() {
        QFETCH(QString, release);
        QFETCH(KeyRepeat, repeat);
        // The mouse row uses the same holder but skips its Press, so the key plays no part there.
        HeldSpace held(repeat);
        Host& host = held.host;
        if (release == "space") {
            QVERIFY(held.Press());
        } else {
            QVERIFY(host.Open());
            QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
        }
        PaintNow();
        PaintLog paints(host);

        if (release == "space") {
            QTest::keyRelease(host.button, Qt::Key_Space);
            PaintNow();
            // With pairs the release might be half of a repeat, so neither the stop nor the new
            // look may appear until the wait is fired.
            if (repeat == KeyRepeat::ReleasePressPairs) {
                QCOMPARE(paints.entries, QStringList{});  // not decided yet
                held.timer->Fire();
            }
        } else {
            QTest::mouseRelease(host.button, Qt::LeftButton, {}, kCentre);
        }
        PaintNow();
        QCOMPARE(paints.entries, (QStringList{"stop", "released look"}));
        QCOMPARE(host.holdEnds.count(), 1);
        QCOMPARE(host.clicks.count(), 1);
    }

    // The release outside still ends the hold, since the camera must stop, but it is no click
    // because the pointer was not on the button.
    void releaseAwayEndsTheHoldWithoutAClick() {
        Host host;
        QVERIFY(host.Open());
        QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
        QTest::mouseMove(host.button, kOutside);
        QTest::mouseRelease(host.button, Qt::LeftButton, {}, kOutside);

        QCOMPARE(host.commands.size(), size_t(1));
        QCOMPARE(host.clicks.count(), 0);
        QCOMPARE(host.holdEnds.count(), 1);
    }

    // Qt turns the second press into the double-click event; a platform may also deliver the
    // second press and then the double click. Either way the second click presses once more.
    void doubleClickPressesTwice_data() {
        QTest::addColumn<bool>("pressBeforeDoubleClick");
        QTest::newRow("double click instead of the second press") << false;
        QTest::newRow("second press, then double click") << true;
    }

    void doubleClickPressesTwice() {
        QFETCH(bool, pressBeforeDoubleClick);
        Host host;
        QVERIFY(host.Open());
        if (pressBeforeDoubleClick) {
            // The click sends the first command and the press the second. The double click then
            // reaches a button already down and must not send a third.
            QTest::mouseClick(host.button, Qt::LeftButton, {}, kCentre);
            QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
            QTest::mouseDClick(host.button, Qt::LeftButton, {}, kCentre);
            QTest::mouseRelease(host.button, Qt::LeftButton, {}, kCentre);
        } else {
            // Sent to the window and not to the button, so Qt itself makes the double click out of
            // two presses. The position is therefore in the dialog's coordinates: the centre of
            // the button's geometry, (39, 34).
            QTest::mouseDClick(host.dialog.windowHandle(), Qt::LeftButton, {},
                               host.button->geometry().center());
        }
        QCOMPARE(host.commands, (std::vector<uintptr_t>{1, 1}));
        QCOMPARE(host.clicks.count(), 2);
        QCOMPARE(host.holdEnds.count(), 2);
    }

    void spacePressesAndItsReleaseClicks() {
        Host host;
        QVERIFY(host.Open());
        host.button->setFocus();
        QTest::keyPress(host.button, Qt::Key_Space);
        QCOMPARE(host.commands.size(), size_t(1));
        QCOMPARE(host.holdEnds.count(), 0);
        QTest::keyRelease(host.button, Qt::Key_Space);
        QCOMPARE(host.clicks.count(), 1);
        QCOMPARE(host.holdEnds.count(), 1);
    }

    // Where the desktop repeats a held key as presses, a press of Space already held repeats.
    void spaceRepeatedAsPressesKeepsOneHold() {
        HeldSpace held(KeyRepeat::Presses);
        QVERIFY(held.Press());
        // No release comes between these presses, so they are repeats of one held key and must not
        // send the command again.
        for (int i = 0; i < 2; ++i) QTest::keyPress(held.host.button, Qt::Key_Space);
        QCOMPARE(held.host.commands.size(), size_t(1));
        QCOMPARE(held.host.holdEnds.count(), 0);
        QTest::keyRelease(held.host.button, Qt::Key_Space);
        QCOMPARE(held.host.clicks.count(), 1);
        QCOMPARE(held.host.holdEnds.count(), 1);
        // In this mode a release is final as soon as it comes, so no wait may have been started
        // for it.
        QVERIFY(!held.timer->Running());
    }

    // Where it repeats as release/press pairs, a release is held back for its press; the hold
    // ends with the release that no press follows, once the holdback is over.
    void spaceRepeatedAsPairsKeepsOneHold() {
        HeldSpace held(KeyRepeat::ReleasePressPairs);
        QVERIFY(held.Press());
        Host& host = held.host;
        // Each release starts a wait and the press after it calls the wait off, so two pairs add
        // neither a command nor an end of the hold.
        for (int i = 0; i < 2; ++i) {
            QTest::keyRelease(host.button, Qt::Key_Space);
            QTest::keyPress(host.button, Qt::Key_Space);
        }
        QTest::keyRelease(host.button, Qt::Key_Space);
        // No press has followed this release, but the wait is not over, so the button still counts
        // as held.
        QVERIFY(host.button->isDown());
        QCOMPARE(host.holdEnds.count(), 0);
        held.timer->Fire();
        QCOMPARE(host.commands.size(), size_t(1));
        QCOMPARE(host.clicks.count(), 1);
        QCOMPARE(host.holdEnds.count(), 1);
        QVERIFY(!host.button->isDown());
    }

    // The focus leaving with a release held back ends the hold at once, and only once.
    void spaceReleaseHeldBackEndsWithTheFocus() {
        HeldSpace held(KeyRepeat::ReleasePressPairs);
        QVERIFY(held.Press());
        QTest::keyRelease(held.host.button, Qt::Key_Space);
        held.host.other->setFocus();
        QCOMPARE(held.host.holdEnds.count(), 1);
        // The wait running out afterwards finds the hold already closed, so it must add neither a
        // second end nor a click.
        held.timer->Fire();
        QCOMPARE(held.host.holdEnds.count(), 1);
        QCOMPARE(held.host.clicks.count(), 0);
    }

    void holdCutShortEndsOnce_data() {
        QTest::addColumn<Cut>("cut");
        QTest::newRow("focus moves away") << Cut::FocusMoves;
        QTest::newRow("disabled") << Cut::Disabled;
        QTest::newRow("hidden") << Cut::Hidden;
        QTest::newRow("window deactivated") << Cut::WindowDeactivated;
        QTest::newRow("window blocked by a modal one") << Cut::WindowBlocked;
    }

    void holdCutShortEndsOnce() {
        QFETCH(Cut, cut);
        Host host;
        QVERIFY(host.Open());
        QTest::mousePress(host.button, Qt::LeftButton, {}, kCentre);
        // The press has taken the focus from the other button. Without that, moving the focus back
        // would change nothing and the first case would test nothing.
        QVERIFY(host.button->hasFocus());
        QCOMPARE(host.holdEnds.count(), 0);

        QEvent deactivate(QEvent::WindowDeactivate);
        QEvent blocked(QEvent::WindowBlocked);
        switch (cut) {
            case Cut::FocusMoves: host.other->setFocus(); break;
            case Cut::Disabled: host.button->setEnabled(false); break;
            case Cut::Hidden: host.button->hide(); break;
            // This one goes to the dialog, as a window's deactivation does, and Qt hands it down
            // to the children. The blocked event is sent to the button directly.
            case Cut::WindowDeactivated: QApplication::sendEvent(&host.dialog, &deactivate); break;
            case Cut::WindowBlocked: QApplication::sendEvent(host.button, &blocked); break;
        }
        QCOMPARE(host.holdEnds.count(), 1);
        QVERIFY(!host.button->isDown());

        // The real release arrives after the hold was cut short. It must not end the hold again,
        // click or send anything.
        QTest::mouseRelease(host.button, Qt::LeftButton, {}, kCentre);
        QCOMPARE(host.holdEnds.count(), 1);
        QCOMPARE(host.clicks.count(), 0);
        QCOMPARE(host.commands.size(), size_t(1));
    }

    void hoverLightsOnlyAFlatButtonOfAnActiveWindow_data() {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("lit");
        QTest::newRow("flat, active") << true << true << true;
        QTest::newRow("flat, no active window") << true << false << false;
        QTest::newRow("3D, active") << false << true << false;
    }

    void hoverLightsOnlyAFlatButtonOfAnActiveWindow() {
        QFETCH(bool, flat);
        QFETCH(bool, active);
        QFETCH(bool, lit);
        Host host;
        host.button->SetFlatLook(flat);
        QVERIFY(host.Open());
        if (!active) {
            QApplication::setActiveWindow(nullptr);
            // Deactivation may take a moment to show, so the test waits for it before the pointer
            // enters.
            QTRY_VERIFY(QApplication::activeWindow() == nullptr);
        }
        host.PointerEnters();
        QCOMPARE(host.button->IsHot(), lit);

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(host.button, &leave);
        QVERIFY(!host.button->IsHot());
    }

    void pointerMovingOffOrFocusLossPutsTheLightOut() {
        Host host;
        QVERIFY(host.Open());
        host.PointerEnters();
        QVERIFY(host.button->IsHot());
        // A move with no button held, at a point outside, is how the button learns that the
        // pointer has gone even when no leave event comes.
        QMouseEvent away(QEvent::MouseMove, kOutside, host.button->mapToGlobal(kOutside),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(host.button, &away);
        QVERIFY(!host.button->IsHot());

        host.PointerEnters();
        host.button->setFocus();
        // Gaining the focus does not disturb the light; losing it puts the light out although the
        // pointer has not moved.
        QVERIFY(host.button->IsHot());
        host.other->setFocus();
        QVERIFY(!host.button->IsHot());
    }

    // Flat look: the icon alone on the parent's background, hot when lit or pressed, and
    // moved by one pixel right and down while pressed.
    void iconStateAndPlacement_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPoint>("topLeft");
        // The icon is centred: (40 - 16) / 2 = 12 across and (30 - 16) / 2 = 7 down. Pressed adds
        // one to both and gives (13, 8).
        QTest::newRow("normal") << "normal" << kNormal << QPoint(12, 7);
        QTest::newRow("hot") << "hot" << kHot << QPoint(12, 7);
        QTest::newRow("pressed") << "pressed" << kHot << QPoint(13, 8);
    }

    void iconStateAndPlacement() {
        QFETCH(QString, state);
        QFETCH(QColor, colour);
        QFETCH(QPoint, topLeft);
        Host host;
        host.button->AssignIcons(SolidIcon(kHot, 16), SolidIcon(kNormal, 16), QSize(16, 16));
        QVERIFY(host.Open());
        if (state == "hot") {
            host.PointerEnters();
        } else if (state == "pressed") {
            // This changes the look without a mouse press, so the hot icon has to come from being
            // down and not from the pointer.
            host.button->setDown(true);
        }
        const QImage face = host.Face();
        QCOMPARE(FirstPixel(face, colour), topLeft);
        QCOMPARE(CountPixels(face, face.rect(), colour), 16 * 16);
        // The icon's 256 pixels and the 944 of background make up all 1200, so nothing else, such
        // as an edge or a caption, can have been painted.
        QCOMPARE(CountPixels(face, face.rect(), kBackground), 40 * 30 - 16 * 16);
    }

    void disabledIconIsGreyed() {
        Host host;
        host.button->AssignIcons(SolidIcon(kHot, 16), SolidIcon(kNormal, 16), QSize(16, 16));
        host.button->setEnabled(false);
        QVERIFY(host.Open());
        const QImage face = host.Face();
        QCOMPARE(CountPixels(face, face.rect(), kNormal), 0);
        const QColor corner = face.pixelColor(12, 7);
        QVERIFY(corner != kBackground);
        // Zero saturation means equal red, green and blue. Together with the check above it shows
        // that the icon is drawn, but in grey.
        QCOMPARE(corner.hsvSaturation(), 0);
    }

    void withoutAHotIconNothingIsDrawn() {
        Host host;
        // The button is neither lit nor pressed, so the normal icon would be the one to show, yet
        // without a hot icon it is not drawn either.
        host.button->AssignIcons(QIcon(), SolidIcon(kNormal, 16), QSize(16, 16));
        QVERIFY(host.Open());
        QImage face = host.Face();
        QCOMPARE(CountPixels(face, face.rect(), kBackground), 40 * 30);

        host.button->AssignIcons(9999, 9999);  // no such resources
        // Icons that cannot be loaded leave a size of 0 and replace the earlier pair, so the face
        // stays empty.
        QCOMPARE(int(host.button->IconWidth()), 0);
        face = host.Face();
        QCOMPARE(CountPixels(face, face.rect(), kBackground), 40 * 30);
    }

    // The kept size is 8 bits: a 256-pixel icon starts at the centre.
    void largeIconCentresAsIfItHadNoSize() {
        Host host;
        host.button->AssignIcons(SolidIcon(kHot, 256), SolidIcon(kNormal, 256), QSize(256, 256));
        // 256 does not fit in 8 bits and wraps to 0. The 32-pixel pair that follows shows that a
        // size which fits is kept.
        QCOMPARE(int(host.button->IconWidth()), 0);
        QCOMPARE(int(host.button->IconHeight()), 0);
        host.button->AssignIcons(SolidIcon(kHot, 32), SolidIcon(kNormal, 32), QSize(32, 32));
        QCOMPARE(int(host.button->IconWidth()), 32);

        host.button->AssignIcons(SolidIcon(kHot, 256), SolidIcon(kNormal, 256), QSize(256, 256));
        QVERIFY(host.Open());
        // With a kept size of 0 the centring gives (40 - 0) / 2 = 20 and (30 - 0) / 2 = 15, so the
        // icon's corner lands on kCentre.
        QCOMPARE(FirstPixel(host.Face(), kNormal), kCentre);
    }

    void edges_data() {
        QTest::addColumn<bool>("flat");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QString>("inset");
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QColor>("colour");
        // The face is 40x30, so the outer edge is row 0, column 0, row 29 and column 39, with the
        // inner edge one pixel further in.
        QTest::newRow("3D top") << false << false << "" << QPoint(5, 0) << kLight;
        QTest::newRow("3D left") << false << false << "" << QPoint(0, 5) << kLight;
        QTest::newRow("3D top-left") << false << false << "" << QPoint(0, 0) << kLight;
        QTest::newRow("3D inner top") << false << false << "" << QPoint(5, 1) << kMidlight;
        QTest::newRow("3D inner left") << false << false << "" << QPoint(1, 5) << kMidlight;
        QTest::newRow("3D bottom") << false << false << "" << QPoint(5, 29) << kShadow;
        QTest::newRow("3D right") << false << false << "" << QPoint(39, 5) << kShadow;
        // Where a light side meets a dark one, the dark side takes the corner: shadow at top-right
        // and bottom-left, and the same for the inner edge at (38, 1).
        QTest::newRow("3D top-right") << false << false << "" << QPoint(39, 0) << kShadow;
        QTest::newRow("3D bottom-left") << false << false << "" << QPoint(0, 29) << kShadow;
        QTest::newRow("3D inner bottom") << false << false << "" << QPoint(5, 28) << kDark;
        QTest::newRow("3D inner right") << false << false << "" << QPoint(38, 5) << kDark;
        QTest::newRow("3D inner top-right") << false << false << "" << QPoint(38, 1) << kDark;
        QTest::newRow("3D face") << false << false << "" << QPoint(5, 5) << kBackground;
        // Pressed, the two-tone edge gives way to a single dark frame one pixel wide, so (1, 1) is
        // already background.
        QTest::newRow("3D pressed top-left") << false << true << "" << QPoint(0, 0) << kDark;
        QTest::newRow("3D pressed bottom-right") << false << true << "" << QPoint(39, 29) << kDark;
        QTest::newRow("3D pressed inside") << false << true << "" << QPoint(1, 1) << kBackground;
        // A default or focused button draws its edge one pixel further in. The outer ring keeps
        // the background, and the corners move to (1, 1) and (38, 28).
        QTest::newRow("default, outer ring")
            << false << false << "default" << QPoint(0, 0) << kBackground;
        QTest::newRow("default, top-left") << false << false << "default" << QPoint(1, 1) << kLight;
        QTest::newRow("default, bottom-right")
            << false << false << "default" << QPoint(38, 28) << kShadow;
        QTest::newRow("focused, outer ring")
            << false << false << "focus" << QPoint(39, 29) << kBackground;
        QTest::newRow("focused, pressed") << false << true << "focus" << QPoint(1, 1) << kDark;
        QTest::newRow("flat corner") << true << false << "" << QPoint(0, 0) << kBackground;
        QTest::newRow("flat pressed corner") << true << true << "" << QPoint(39, 29) << kBackground;
    }

    void edges() {
        QFETCH(bool, flat);
        QFETCH(bool, pressed);
        QFETCH(QString, inset);
        QFETCH(QPoint, pixel);
        QFETCH(QColor, colour);
        Host host;
        host.button->SetFlatLook(flat);
        host.button->setDefault(inset == "default");
        QVERIFY(host.Open());
        // The focus is set after Open, which would otherwise move it to the other button. The
        // default flag is set before, because the button takes it up when first shown.
        if (inset == "focus") host.button->setFocus();
        host.button->setDown(pressed);
        QCOMPARE(host.Face().pixelColor(pixel), colour);
    }

    // The caption is never drawn, and the 3D look marks the focus inside its edge.
    void faceShowsNoCaptionAndMarksTheFocus() {
        Host host;
        host.button->SetFlatLook(false);
        QVERIFY(host.Open());
        // The area within the two-pixel edge. The host gave the button the text "Left", so a drawn
        // caption would break the count of 36 x 26 = 936.
        const QRect inside(2, 2, 36, 26);
        QCOMPARE(CountPixels(host.Face(), inside, kBackground), inside.width() * inside.height());

        host.button->setFocus();
        // With the focus the edge starts at (1, 1) and is 38 pixels wide. Three less on either
        // side gives a top row from (4, 4), 32 pixels wide.
        const QRect markTop(4, 4, 32, 1);  // the edge's rectangle less 3 on every side
        const int dots = CountPixels(host.Face(), markTop, kFocusMark);
        // A dotted line colours about every other pixel, 16 of 32. One either way is allowed,
        // since the pattern may start on or off a dot.
        QVERIFY2(dots >= 15 && dots <= 17, qPrintable(QString::number(dots)));
    }

    void defaultButtonIsTakenWhenFirstShown() {
        Host host;
        host.button->setDefault(true);
        // Setting the flag on a hidden button is not noticed yet; it is read when the button is
        // shown, so both states are checked around Open.
        QVERIFY(!host.button->IsDefaultButton());
        QVERIFY(host.Open());
        QVERIFY(host.button->IsDefaultButton());
    }
};

QTEST_MAIN(PtzButtonTest)
#include "PtzButtonTest.moc"
