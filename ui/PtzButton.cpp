#include "ui/PtzButton.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <string>

#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "protocol/Commands.h"
#include "ui/Icons.h"

namespace {
bool IsPressKey(const QKeyEvent* event) {
    return !event->isAutoRepeat() &&
           (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select);
}

// Icon sizes are kept in 8 bits: a 256-pixel icon centres as if it had no size.
uint8_t Cut8(int value) { return static_cast<uint8_t>(value & 0xFF); }
}  // namespace

CPtzButton::CPtzButton(WindowSystem& windows, QWidget* parent)
    : CPtzButton(windows, std::make_unique<KeyReleaseHoldback>(windows), parent) {}

CPtzButton::CPtzButton(WindowSystem& windows, std::unique_ptr<KeyReleaseHoldback> holdback,
                       QWidget* parent)
    : QPushButton(parent), windows_(windows), holdback_(std::move(holdback)) {
    // The parent's pixels show through everywhere the face draws nothing.
    setAutoFillBackground(false);
    setMouseTracking(true);
    connect(this, &QAbstractButton::pressed, this, [this] {
        SendPressCommand();
        if (mouseHeld_ || spaceHeld_) BeginHold();
    });
}

void CPtzButton::AssignIcons(int hotIconNumber, int normalIconNumber) {
    SetIcons(IconByNumber(hotIconNumber), IconNaturalSize(hotIconNumber),
             IconByNumber(normalIconNumber), IconNaturalSize(normalIconNumber));
}

void CPtzButton::AssignIcons(const QIcon& hot, const QIcon& normal, QSize naturalSize) {
    SetIcons(hot, naturalSize, normal, naturalSize);
}

void CPtzButton::SetIcons(const QIcon& hotImage, QSize hotSize, const QIcon& normalImage,
                          QSize normalSize) {
    hotIcon = hotImage;
    normalIcon = normalImage;
    hotIconSize_ = hotSize;
    normalIconSize_ = normalSize;
    const QSize centring = hotIcon.isNull() ? QSize(0, 0) : hotSize;
    iconWidth = Cut8(centring.width());
    iconHeight = Cut8(centring.height());
    repaint();
}

void CPtzButton::SetFlatLook(bool flatLook) {
    flat = flatLook;
    if (!flat) hot = false;  // the 3D look never lights
    update();
}

// The main window starts the motion named by the caption; any other caption sends 0.
void CPtzButton::SendPressCommand() {
    const std::string caption = text().toStdString();
    windows_.Send(kMainCaption, WM_PTZ_COMMAND, CommandBitForCaption(caption), 0);
}

// Qt paints the pressed or released look synchronously and only then announces the press or
// the release. With updates held back around its handler that paint is skipped: the
// announcement, and with it the command or the stop, comes first, and the look follows as a
// scheduled paint.
void CPtzButton::AnnounceBeforePainting(bool mayAnnounce,
                                        const std::function<void()>& baseHandler) {
    if (!mayAnnounce || !updatesEnabled()) {
        baseHandler();
        return;
    }
    setUpdatesEnabled(false);
    baseHandler();
    setUpdatesEnabled(true);  // schedules the paint that was held back
}

void CPtzButton::BeginHold() { holding_ = true; }

void CPtzButton::EndHold() {
    if (!holding_) return;
    holding_ = false;
    emit holdEnded();
}

// The press ends without a release reaching the button. A mouse button still held may press
// it again on the way back, which starts a new hold.
void CPtzButton::CutHoldShort() {
    holdback_->Drop();
    spaceHeld_ = false;
    if (isDown()) setDown(false);
    EndHold();
}

void CPtzButton::showEvent(QShowEvent* event) {
    if (!attached_) {
        attached_ = true;
        defaultButton = isDefault();
    }
    QPushButton::showEvent(event);
}

void CPtzButton::hideEvent(QHideEvent* event) {
    CutHoldShort();
    SetHot(false);
    QPushButton::hideEvent(event);
}

void CPtzButton::mousePressEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    if (left) mouseHeld_ = true;
    AnnounceBeforePainting(left && !isDown(), [&] { QPushButton::mousePressEvent(event); });
    if (!isDown()) mouseHeld_ = false;
}

// The second click of a double click already pressed the button again; a double click that
// arrives without that press presses it here.
void CPtzButton::mouseDoubleClickEvent(QMouseEvent* event) {
    if (isDown()) {
        event->accept();
        return;
    }
    mousePressEvent(event);
}

void CPtzButton::mouseMoveEvent(QMouseEvent* event) {
    const bool leftDown = event->buttons().testFlag(Qt::LeftButton);
    mouseHeld_ = mouseHeld_ && leftDown;
    // A held button that the pointer comes back onto is pressed again.
    const bool backOn = mouseHeld_ && !isDown() && hitButton(event->position().toPoint());
    AnnounceBeforePainting(backOn, [&] { QPushButton::mouseMoveEvent(event); });
    TrackPointer(rect().contains(event->position().toPoint()), leftDown);
}

// Qt paints the released look before it tells of the release: held back, the stop leaves
// first, as a press's command does.
void CPtzButton::mouseReleaseEvent(QMouseEvent* event) {
    const bool left = event->button() == Qt::LeftButton;
    AnnounceBeforePainting(left, [&] {
        QPushButton::mouseReleaseEvent(event);
        if (!left) return;
        mouseHeld_ = false;
        EndHold();
    });
}

void CPtzButton::keyPressEvent(QKeyEvent* event) {
    const bool pressKey = IsPressKey(event);
    // A press of the key already held, or right behind its release, only repeats the hold.
    const bool repeats = holdback_->PressRepeats(event->key()) || spaceHeld_;
    if (pressKey && repeats) {
        event->accept();
        return;
    }
    if (pressKey) spaceHeld_ = true;
    AnnounceBeforePainting(pressKey && !isDown(), [&] { QPushButton::keyPressEvent(event); });
    if (pressKey && !isDown()) spaceHeld_ = false;
}

void CPtzButton::keyReleaseEvent(QKeyEvent* event) {
    if (!IsPressKey(event) || !spaceHeld_) {
        QPushButton::keyReleaseEvent(event);
        return;
    }
    event->accept();
    // The release may be handled after this event is gone.
    const std::shared_ptr<QKeyEvent> release(event->clone());
    holdback_->Release(event->key(), [this, release] { ReleasePressKey(release.get()); });
}

void CPtzButton::ReleasePressKey(QKeyEvent* event) {
    AnnounceBeforePainting(true, [&] {
        QPushButton::keyReleaseEvent(event);
        spaceHeld_ = false;
        EndHold();
    });
}

void CPtzButton::focusOutEvent(QFocusEvent* event) {
    holdback_->Drop();
    QPushButton::focusOutEvent(event);
    spaceHeld_ = false;
    if (!isDown()) EndHold();
    if (flat) SetHot(false);
}

void CPtzButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && !isEnabled()) CutHoldShort();
}

bool CPtzButton::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::WindowDeactivate:
        case QEvent::WindowBlocked:
        case QEvent::UngrabMouse: CutHoldShort(); break;
        default: break;
    }
    return QPushButton::event(event);
}

void CPtzButton::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    TrackPointer(true, QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
}

void CPtzButton::leaveEvent(QEvent* event) {
    QPushButton::leaveEvent(event);
    TrackPointer(false, QGuiApplication::mouseButtons().testFlag(Qt::LeftButton));
}

// Flat look only: lit while the pointer is over the button and a window of the program is
// active. A drag that starts elsewhere does not light it.
void CPtzButton::TrackPointer(bool over, bool leftButtonDown) {
    if (leftButtonDown && !hot) return;
    if (!flat) return;
    if (over) {
        if (!hot && QApplication::activeWindow() != nullptr) SetHot(true);
    } else {
        SetHot(false);
    }
}

void CPtzButton::SetHot(bool lit) {
    if (hot == lit) return;
    hot = lit;
    update();
}
