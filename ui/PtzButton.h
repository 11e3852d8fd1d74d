#pragma once
// Picture push button: draws an icon (a hot one while pointed at or pressed) over its parent's
// background, and tells the main window of every press by its caption's command bit.
#include <QIcon>
#include <QPushButton>
#include <QSize>
#include <cstdint>
#include <functional>
#include <memory>

#include "ui/KeyReleaseHoldback.h"

class WindowSystem;

class CPtzButton : public QPushButton {
    Q_OBJECT

public:
    CPtzButton(WindowSystem& windows, QWidget* parent = nullptr);
    // holdback: how the release of a repeat of Space is told from Space going up.
    CPtzButton(WindowSystem& windows, std::unique_ptr<KeyReleaseHoldback> holdback,
               QWidget* parent);

    // Icons by resource number, each at its natural size; the hot icon's size centres both.
    void AssignIcons(int hotIconNumber, int normalIconNumber);
    // The same with icons at hand, both drawn at naturalSize.
    void AssignIcons(const QIcon& hot, const QIcon& normal, QSize naturalSize);
    // Flat look: no edge, lights up under the pointer. Otherwise the raised 3D look.
    void SetFlatLook(bool flatLook);

    bool IsFlatLook() const { return flat; }
    bool IsHot() const { return hot; }
    bool IsDefaultButton() const { return defaultButton; }
    uint8_t IconWidth() const { return iconWidth; }
    uint8_t IconHeight() const { return iconHeight; }

signals:
    // A press by the mouse or by Space is over, wherever the pointer is: released over the
    // button or away from it, or cut short (focus, window or visibility lost, disabled).
    // Once per press; leaving and re-entering the button while held is not an end.
    void holdEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void SetIcons(const QIcon& hotImage, QSize hotSize, const QIcon& normalImage, QSize normalSize);
    void SendPressCommand();
    void AnnounceBeforePainting(bool mayAnnounce, const std::function<void()>& baseHandler);
    void BeginHold();
    void EndHold();
    void CutHoldShort();
    void ReleasePressKey(QKeyEvent* event);
    void TrackPointer(bool over, bool leftButtonDown);
    void SetHot(bool lit);

    WindowSystem& windows_;
    std::unique_ptr<KeyReleaseHoldback> holdback_;
    bool flat = true;
    bool hot = false;
    QIcon hotIcon;
    QIcon normalIcon;
    QSize hotIconSize_;
    QSize normalIconSize_;
    uint8_t iconHeight = 0;
    uint8_t iconWidth = 0;
    bool defaultButton = false;
    bool attached_ = false;
    // Held input that keeps a press going, and whether a press is being held.
    bool mouseHeld_ = false;
    bool spaceHeld_ = false;
    bool holding_ = false;
};
