// The face of CPtzButton: edges in the palette's 3D colours, the icon, the focus mark.
#include <QPainter>
#include <algorithm>
#include <initializer_list>

#include "ui/PtzButton.h"

namespace {
int Sign(int v) { return (v > 0) - (v < 0); }

// A one-pixel polyline along the axes; each segment stops one pixel short of its end point,
// so the last point is not painted.
void Stroke(QPainter& painter, const QColor& colour, std::initializer_list<QPoint> points) {
    const QPoint* from = points.begin();
    for (const QPoint* to = from + 1; to != points.end(); from = to, ++to) {
        if (*from == *to) continue;
        const QPoint last = *to - QPoint(Sign(to->x() - from->x()), Sign(to->y() - from->y()));
        const QPoint topLeft(std::min(from->x(), last.x()), std::min(from->y(), last.y()));
        const QPoint bottomRight(std::max(from->x(), last.x()), std::max(from->y(), last.y()));
        painter.fillRect(QRect(topLeft, bottomRight), colour);
    }
}

// Edges of r (right and bottom exclusive) one pixel wide.
void Frame(QPainter& painter, const QRect& r, const QBrush& brush) {
    if (r.isEmpty()) return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), brush);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), brush);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), brush);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), brush);
}

void RaisedEdge(QPainter& painter, const QPalette& palette, const QRect& r) {
    const int L = r.left(), T = r.top(), R = r.left() + r.width(), B = r.top() + r.height();
    Stroke(painter, palette.color(QPalette::Light), {{L, B - 1}, {L, T}, {R, T}});
    Stroke(painter, palette.color(QPalette::Midlight),
           {{L + 1, B - 1}, {L + 1, T + 1}, {R, T + 1}});
    Stroke(painter, palette.color(QPalette::Shadow), {{L, B - 1}, {R - 1, B - 1}, {R - 1, T - 1}});
    Stroke(painter, palette.color(QPalette::Dark), {{L + 1, B - 2}, {R - 2, B - 2}, {R - 2, T}});
}
}  // namespace

void CPtzButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect item = rect();
    const bool pressed = isDown();
    const bool focused = hasFocus();

    QRect r = item;
    if (!flat && (focused || defaultButton)) r.adjust(1, 1, -1, -1);

    // No fill: the parent's background is the button's background.
    if (!flat) {
        if (pressed)
            Frame(painter, r, palette().brush(QPalette::Dark));
        else
            RaisedEdge(painter, palette(), r);
    }

    if (!hotIcon.isNull()) {
        const bool lit = hot || pressed;
        const QIcon& icon = lit ? hotIcon : normalIcon;
        const QSize size = lit ? hotIconSize_ : normalIconSize_;
        if (!icon.isNull() && !size.isEmpty()) {
            // Centred on the whole item by the kept 8-bit size; pressed moves it by (+1, +1).
            const int shift = pressed ? 1 : 0;
            const int left = (item.width() - iconWidth) / 2 + shift;
            const int top = (item.height() - iconHeight) / 2 + shift;
            const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
            painter.drawPixmap(left, top, icon.pixmap(size, devicePixelRatio(), mode));
        }
    }

    if (!flat && focused) {
        // Dotted: every other pixel, as the platform's focus rectangle.
        Frame(painter, r.adjusted(3, 3, -3, -3),
              QBrush(palette().color(QPalette::WindowText), Qt::Dense4Pattern));
    }
}
