#include "ui/WindowPlacement.h"

#include <algorithm>
#include <array>

namespace {

int64_t Area(const QRect& rect) {
    return rect.isEmpty() ? 0 : int64_t{rect.width()} * rect.height();
}

// The value nearest to wanted that keeps [value, value + length) within [low, high).
int Clamp(int wanted, int length, int low, int high) {
    return std::max(low, std::min(wanted, high - length));
}

// Where a side puts its window: the room it has, and the corner it starts from.
struct Side {
    QRect room;
    QPoint anchor;      // the window's top-left before it is kept within the room
    bool anchorRight;   // the window ends at the room's right edge (left of the main window)
    bool anchorBottom;  // the window ends at the room's bottom edge (above the main window)
};

QRect PutInRoom(const Side& side, QSize size) {
    const QRect& room = side.room;
    const int wantedX = side.anchorRight ? room.right() + 1 - size.width() : side.anchor.x();
    const int wantedY = side.anchorBottom ? room.bottom() + 1 - size.height() : side.anchor.y();
    return {Clamp(wantedX, size.width(), room.left(), room.right() + 1),
            Clamp(wantedY, size.height(), room.top(), room.bottom() + 1), size.width(),
            size.height()};
}

bool Fits(QSize size, const QRect& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

}  // namespace

QRect ScreenHolding(const QRect& frame, const QList<QRect>& screens) {
    if (screens.isEmpty()) return frame;
    QRect best = screens.front();
    int64_t bestArea = Area(frame.intersected(best));
    for (const QRect& screen : screens) {
        const int64_t area = Area(frame.intersected(screen));
        if (area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    return best;
}

QRect PlaceBeside(const PlacementRequest& request) {
    const QRect& main = request.mainFrame;
    const QRect screen = ScreenHolding(main, request.screens);
    const QSize size = request.size.boundedTo(screen.size());
    const QSize minimum = request.minimum.boundedTo(size);

    // Each side's room: the part of the screen beyond that edge of the main window.
    const int rightStart = std::max(main.right() + 1, screen.left());
    const int leftEnd = std::min(main.left(), screen.right() + 1);
    const int belowStart = std::max(main.bottom() + 1, screen.top());
    const int aboveEnd = std::min(main.top(), screen.bottom() + 1);
    const std::array<Side, 4> sides{{
        {QRect(QPoint(rightStart, screen.top()), screen.bottomRight()),
         {rightStart, main.top()},
         false,
         false},
        {QRect(screen.topLeft(), QPoint(leftEnd - 1, screen.bottom())),
         {0, main.top()},
         true,
         false},
        {QRect(QPoint(screen.left(), belowStart), screen.bottomRight()),
         {main.left(), belowStart},
         false,
         false},
        {QRect(screen.topLeft(), QPoint(screen.right(), aboveEnd - 1)),
         {main.left(), 0},
         false,
         true},
    }};
    // Right, left, below: the first where the whole window fits.
    for (size_t i = 0; i < 3; ++i) {
        if (Fits(size, sides[i].room)) return PutInRoom(sides[i], size);
    }
    // Smaller, on the side (above too) that leaves the most of it.
    const Side* roomiest = nullptr;
    QSize roomiestSize;
    for (const Side& side : sides) {
        const QSize shrunk = size.boundedTo(side.room.size());
        if (!Fits(minimum, side.room) ||
            (roomiest && Area(QRect({}, shrunk)) <= Area(QRect({}, roomiestSize))))
            continue;
        roomiest = &side;
        roomiestSize = shrunk;
    }
    if (roomiest != nullptr) return PutInRoom(*roomiest, roomiestSize);
    // On the screen against one of its edges, where it covers the least of the main window.
    const std::array<Side, 4> edges{{
        {screen, {0, main.top()}, true, false},
        {screen, {screen.left(), main.top()}, false, false},
        {screen, {main.left(), 0}, false, true},
        {screen, {main.left(), screen.top()}, false, false},
    }};
    QRect best = PutInRoom(edges[0], size);
    for (const Side& edge : edges) {
        const QRect placed = PutInRoom(edge, size);
        if (Area(placed.intersected(main)) < Area(best.intersected(main))) best = placed;
    }
    return best;
}

QRect FitOnScreens(const QRect& frame, const QList<QRect>& screens) {
    const QRect screen = ScreenHolding(frame, screens);
    const QSize size = frame.size().boundedTo(screen.size());
    return PutInRoom({screen, frame.topLeft(), false, false}, size);
}
