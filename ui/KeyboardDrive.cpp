#include "ui/KeyboardDrive.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "platform/Messages.h"
#include "platform/WindowSystem.h"
#include "protocol/CameraInput.h"
#include "protocol/Commands.h"
#include "ui/TextField.h"

namespace {

enum class Pad { Either, Only, Never };  // the key must (not) come from the numeric pad

// One key that drives: a pan and tilt direction, or a lens motion by its button's caption.
struct DriveKey {
    Qt::Key key;
    Pad pad;
    int pan;   // -1 left, +1 right
    int tilt;  // +1 up, -1 down
    std::string_view lens;
};

// Without Num Lock the pad's 7 9 1 3 come as Home, Page Up, End and Page Down, and its
// 8 2 4 6 as the arrows; with the pad's flag they stay diagonals, not focus keys.
constexpr std::array<DriveKey, 20> kDriveKeys{{
    {Qt::Key_Left, Pad::Either, -1, 0, {}},
    {Qt::Key_Right, Pad::Either, 1, 0, {}},
    {Qt::Key_Up, Pad::Either, 0, 1, {}},
    {Qt::Key_Down, Pad::Either, 0, -1, {}},
    {Qt::Key_8, Pad::Only, 0, 1, {}},
    {Qt::Key_2, Pad::Only, 0, -1, {}},
    {Qt::Key_4, Pad::Only, -1, 0, {}},
    {Qt::Key_6, Pad::Only, 1, 0, {}},
    {Qt::Key_7, Pad::Only, -1, 1, {}},
    {Qt::Key_9, Pad::Only, 1, 1, {}},
    {Qt::Key_1, Pad::Only, -1, -1, {}},
    {Qt::Key_3, Pad::Only, 1, -1, {}},
    {Qt::Key_Home, Pad::Only, -1, 1, {}},
    {Qt::Key_PageUp, Pad::Only, 1, 1, {}},
    {Qt::Key_End, Pad::Only, -1, -1, {}},
    {Qt::Key_PageDown, Pad::Only, 1, -1, {}},
    {Qt::Key_Plus, Pad::Only, 0, 0, "ZoomTele"},
    {Qt::Key_Minus, Pad::Only, 0, 0, "ZoomWide"},
    {Qt::Key_PageUp, Pad::Never, 0, 0, "FocusFar"},
    {Qt::Key_PageDown, Pad::Never, 0, 0, "FocusNear"},
}};

// Button captions by direction: [pan][tilt], each -1, 0, +1 at index 0, 1, 2.
constexpr std::array<std::array<std::string_view, 3>, 3> kDirections{{
    {"LeftDown", "Left", "LeftUp"},
    {"Down", "", "Up"},
    {"RightDown", "Right", "RightUp"},
}};

size_t DirectionIndex(int direction) { return direction < 0 ? 0 : direction == 0 ? 1 : 2; }

struct ButtonKeys {
    std::string_view caption;
    const char* tooltip;
};
constexpr ButtonKeys kTooltips[] = {
    {"Left", QT_TRANSLATE_NOOP("KeyboardDrive", "Влево (←)")},
    {"Right", QT_TRANSLATE_NOOP("KeyboardDrive", "Вправо (→)")},
    {"Up", QT_TRANSLATE_NOOP("KeyboardDrive", "Вверх (↑)")},
    {"Down", QT_TRANSLATE_NOOP("KeyboardDrive", "Вниз (↓)")},
    {"LeftUp", QT_TRANSLATE_NOOP("KeyboardDrive", "Влево и вверх (← ↑, Num 7)")},
    {"RightUp", QT_TRANSLATE_NOOP("KeyboardDrive", "Вправо и вверх (→ ↑, Num 9)")},
    {"LeftDown", QT_TRANSLATE_NOOP("KeyboardDrive", "Влево и вниз (← ↓, Num 1)")},
    {"RightDown", QT_TRANSLATE_NOOP("KeyboardDrive", "Вправо и вниз (→ ↓, Num 3)")},
    {"ZoomTele", QT_TRANSLATE_NOOP("KeyboardDrive", "Приблизить (Num +)")},
    {"ZoomWide", QT_TRANSLATE_NOOP("KeyboardDrive", "Отдалить (Num -)")},
    {"FocusFar", QT_TRANSLATE_NOOP("KeyboardDrive", "Фокус дальше (PgUp)")},
    {"FocusNear", QT_TRANSLATE_NOOP("KeyboardDrive", "Фокус ближе (PgDn)")},
};

// Shift, Ctrl, Alt or Meta make a key something else (Shift with '+' and '-' is the opacity);
// a release is matched whatever was added while the key was held.
std::optional<int> DriveKeyOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    const bool fromPad = modifiers.testFlag(Qt::KeypadModifier);
    if (event.type() == QEvent::KeyPress && (modifiers & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    for (size_t i = 0; i < kDriveKeys.size(); ++i) {
        const DriveKey& drive = kDriveKeys[i];
        const bool padMatches = drive.pad == Pad::Either || (drive.pad == Pad::Only) == fromPad;
        if (drive.key == event.key() && padMatches) return static_cast<int>(i);
    }
    return std::nullopt;
}

}  // namespace

KeyboardDrive::KeyboardDrive(QWidget* window, std::function<void(uint32_t)> press,
                             std::function<void()> release,
                             std::unique_ptr<KeyReleaseHoldback> holdback)
    : QObject(window),
      window_(window),
      press_(std::move(press)),
      release_(std::move(release)),
      holdback_(std::move(holdback)) {
    // The keys must be seen before the focused control takes them (a slider its arrows).
    qApp->installEventFilter(this);
}

KeyboardDrive::~KeyboardDrive() { qApp->removeEventFilter(this); }

void KeyboardDrive::NameKeysOnButtons(QWidget* window) {
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        for (const ButtonKeys& keys : kTooltips) {
            if (button->text().toStdString() == keys.caption)
                button->setToolTip(QCoreApplication::translate("KeyboardDrive", keys.tooltip));
        }
    }
}

bool KeyboardDrive::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || !window_ || widget->window() != window_) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: return OnKey(static_cast<const QKeyEvent*>(event), widget);
        case QEvent::WindowDeactivate: CutShort(); break;
        case QEvent::Hide:
            if (widget == window_) CutShort();
            break;
        case QEvent::FocusOut: {
            // By now the focus is where it went: out of the window, or into a text field.
            const QWidget* now = QApplication::focusWidget();
            if (now == nullptr || now->window() != window_ || IsTextField(now)) CutShort();
            break;
        }
        default: break;
    }
    return false;
}

bool KeyboardDrive::OnKey(const QKeyEvent* key, QWidget* receiver) {
    if (IsTextField(receiver) || IsTextField(window_->focusWidget())) return false;
    const std::optional<int> driveKey = DriveKeyOf(*key);
    if (!driveKey) return false;
    if (key->isAutoRepeat()) return true;  // the motion already runs, or has stopped
    const int pressed = *driveKey;
    if (key->type() == QEvent::KeyRelease) {
        holdback_->Release(pressed, [this, pressed] { Release(pressed); });
    } else if (!holdback_->PressRepeats(pressed)) {
        Press(pressed);
    }
    return true;
}

void KeyboardDrive::Press(int driveKey) {
    if (std::find(held_.begin(), held_.end(), driveKey) != held_.end()) return;
    held_.push_back(driveKey);
    press_(HeldCommand());
}

void KeyboardDrive::Release(int driveKey) {
    const auto it = std::find(held_.begin(), held_.end(), driveKey);
    if (it == held_.end()) return;
    held_.erase(it);
    release_();
    // What is still held goes on, as when a second button were pressed after the stop.
    if (!held_.empty()) press_(HeldCommand());
}

void KeyboardDrive::CutShort() {
    holdback_->Drop();
    if (held_.empty()) return;
    held_.clear();
    release_();
}

// The newest key decides: a lens key alone; otherwise each axis takes the newest held key
// that moves along it, so two arrows make a diagonal and the later of two opposite ones wins.
uint32_t KeyboardDrive::HeldCommand() const {
    const DriveKey& newest = kDriveKeys[static_cast<size_t>(held_.back())];
    if (!newest.lens.empty()) return CommandBitForCaption(newest.lens);
    int pan = 0;
    int tilt = 0;
    for (size_t i = held_.size(); i-- > 0;) {
        const DriveKey& drive = kDriveKeys[static_cast<size_t>(held_[i])];
        if (!drive.lens.empty()) continue;
        if (pan == 0) pan = drive.pan;
        if (tilt == 0) tilt = drive.tilt;
    }
    return CommandBitForCaption(kDirections[DirectionIndex(pan)][DirectionIndex(tilt)]);
}

void DriveFromKeyboard(QWidget* window, WindowSystem& windows, CameraInput& input) {
    new KeyboardDrive(
        window,
        [&windows](uint32_t commandBit) {
            windows.Send(kMainCaption, WM_PTZ_COMMAND, commandBit, 0);
        },
        [&input] { input.Stop(); }, std::make_unique<KeyReleaseHoldback>(windows));
}
