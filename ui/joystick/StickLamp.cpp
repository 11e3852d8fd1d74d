/*
 * Paints a round lamp with its label in the middle, in palette colours unless it is lit.
 */
#include "ui/joystick/StickLamp.h"

#include <QPainter>
#include <QPalette>

namespace {
// Green as a panel's lamp; the palette has no colour that says "on".
const QColor kLitColour(0x3c, 0xb3, 0x4a);
}  // namespace

StickLamp::StickLamp(const QString& label, QWidget* parent) : QWidget(parent), label_(label) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(label);
}

// The joystick window sets each lamp on every refresh; the early return saves a repaint when
// nothing changed.
void StickLamp::SetLit(bool lit) {
    if (lit == lit_) return;
    lit_ = lit;
    update();
}

// The side depends on the font and not on the label, so the lamps are equal squares and line up in
// a grid.
QSize StickLamp::sizeHint() const {
    const int side = std::max(fontMetrics().horizontalAdvance(QStringLiteral("32")) + 6,
                              fontMetrics().height() + 2);
    return {side, side};
}

void StickLamp::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    // The inset keeps the outline inside the widget.
    const QRectF disc = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(colours.color(QPalette::Mid));
    painter.setBrush(lit_ ? kLitColour : colours.color(QPalette::Button));
    painter.drawEllipse(disc);
    painter.setPen(lit_ ? QColor(Qt::white) : colours.color(QPalette::ButtonText));
    painter.drawText(disc, Qt::AlignCenter, label_);
}
