/*
 * Places an added window before it is shown and saves its place when it is hidden, if that has
 * changed. Place works with outer rectangles, frame included, then gives the window its inside
 * size and frame corner. The result it records is what KeepWhereLeft compares with on a Hide
 * event, so Place has to run before each showing.
 */
#include "ui/AddedWindowPlace.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include "platform/Profile.h"
#include "ui/WindowPlacement.h"

namespace {

constexpr std::string_view kLeft = "Left";
constexpr std::string_view kTop = "Top";
constexpr std::string_view kWidth = "Width";
constexpr std::string_view kHeight = "Height";

QList<QRect> AvailableScreens() {
    QList<QRect> screens;
    // The primary screen comes first.
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

// A window not shown yet has no frame: it will get the main window's.
QMargins FrameOf(const QWidget& mainWindow) {
    // Each margin is the gap on one side: a frame left of 100 and an inside left of 104 give 4.
    const QRect frame = mainWindow.frameGeometry();
    const QRect inside = mainWindow.geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(),
            frame.right() - inside.right(), frame.bottom() - inside.bottom()};
}

}  // namespace

AddedWindowPlace::AddedWindowPlace(QWidget* window, QWidget* mainWindow, Profile& profile,
                                   std::string section)
    : QObject(window),
      window_(window),
      mainWindow_(mainWindow),
      profile_(profile),
      section_(std::move(section)) {
    // As a child of the window this object dies with it, and Qt then drops both filters.
    window->installEventFilter(this);
    mainWindow->installEventFilter(this);
}

void AddedWindowPlace::Place() {
    const QMargins frame = FrameOf(*mainWindow_);
    const int width = profile_.GetInt(section_, kWidth, 0);
    const int height = profile_.GetInt(section_, kHeight, 0);
    QRect placed;
    // A missing size reads as 0, so without both sizes the saved corner is ignored.
    if (width > 0 && height > 0) {
        const QPoint left(profile_.GetInt(section_, kLeft, 0), profile_.GetInt(section_, kTop, 0));
        placed = FitOnScreens(QRect(left, QSize(width, height).grownBy(frame)), AvailableScreens());
    } else {
        const QSize wanted =
            window_->testAttribute(Qt::WA_Resized) ? window_->size() : window_->sizeHint();
        const QSize minimum = window_->minimumSizeHint().expandedTo(window_->minimumSize());
        placed = PlaceBeside({mainWindow_->frameGeometry(), wanted.grownBy(frame),
                              minimum.grownBy(frame), AvailableScreens()});
    }
    // resize takes the inside size, move the frame's corner, so only the size loses the margins.
    window_->resize(placed.size().shrunkBy(frame));
    window_->move(placed.topLeft());
    // Read back from the window, since its own size limits can alter what resize was asked for.
    placedAt_ = window_->pos();
    placedSize_ = window_->size();
}

bool AddedWindowPlace::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Hide) return false;
    // The main window closing takes the place of an added window still open with it.
    if (watched == window_ || (watched == mainWindow_ && window_->isVisible())) KeepWhereLeft();
    return false;
}

void AddedWindowPlace::KeepWhereLeft() {
    const QPoint at = window_->pos();
    const QSize size = window_->size();
    if (at == placedAt_ && size == placedSize_) return;
    profile_.WriteInt(section_, kLeft, at.x());
    profile_.WriteInt(section_, kTop, at.y());
    profile_.WriteInt(section_, kWidth, size.width());
    profile_.WriteInt(section_, kHeight, size.height());
    // A second Hide, the window's own after the main window's, then finds nothing new to write.
    placedAt_ = at;
    placedSize_ = size;
}
