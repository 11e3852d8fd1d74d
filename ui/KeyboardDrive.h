#pragma once
// Driving the camera from the keyboard in one window, as the pad buttons do: the arrows and
// the numeric pad's 8 2 4 6 7 9 1 3 pan and tilt while held (two arrows give the diagonal),
// the numeric pad's '+' and '-' zoom, Page Up and Page Down focus. Every release stops the
// camera as a button's release does, and so does losing the focus or the window in the middle
// of a hold; key auto-repeat sends nothing, however the desktop delivers it (a press of a key
// already held, or a release with its press right behind it). Keys go on to a text field that
// has the focus.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/KeyReleaseHoldback.h"

class QWidget;
class QKeyEvent;
class WindowSystem;
class CameraInput;

class KeyboardDrive : public QObject {
public:
    // press: what a pad button's press does for its command bit; release: what its release
    // does; holdback: how a repeat's release is told from the key going up.
    KeyboardDrive(QWidget* window, std::function<void(uint32_t commandBit)> press,
                  std::function<void()> release, std::unique_ptr<KeyReleaseHoldback> holdback);
    ~KeyboardDrive() override;

    // The keys of the window's pad buttons in their tooltips: "Влево (←)".
    static void NameKeysOnButtons(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OnKey(const QKeyEvent* key, QWidget* receiver);
    void Press(int driveKey);
    void Release(int driveKey);
    void CutShort();
    // The command bit of the keys held, 0 when they ask for no motion.
    uint32_t HeldCommand() const;

    QPointer<QWidget> window_;
    std::function<void(uint32_t)> press_;
    std::function<void()> release_;
    std::unique_ptr<KeyReleaseHoldback> holdback_;
    std::vector<int> held_;  // drive keys, oldest first
};

// The drive of a window of the panel: presses go to the main window as a pad button's do (so
// the speed is the slider's), releases stop the camera.
void DriveFromKeyboard(QWidget* window, WindowSystem& windows, CameraInput& input);
