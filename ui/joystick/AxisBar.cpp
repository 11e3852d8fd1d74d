/*
 * Paints a signed 16-bit axis value as a bar growing left or right from the centre. The setters
 * store a value and schedule a repaint only when it changed; painting and InDeadZone both scale
 * the raw value through Deflection, so the fill's colour and length agree.
 */
#include "ui/joystick/AxisBar.h"

#include <QPainter>
#include <QPalette>
#include <cmath>

namespace {

// The negative end is one step longer: -32768 / 32767 falls just below -1, and Deflection clamps
// it.
constexpr double kFullTravel = 32767.0;

// -1..1, so both ends of the raw range reach the bar's ends.
double Deflection(int16_t value) { return std::max(-1.0, value / kFullTravel); }

}  // namespace

AxisBar::AxisBar(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AxisBar::SetValue(int16_t value) {
    if (value == value_) return;
    value_ = value;
    update();
}

void AxisBar::SetDeadZone(double deadZone) {
    if (deadZone == deadZone_) return;
    deadZone_ = deadZone;
    update();
}

// The edge counts as inside. With a dead zone of 0.1, 3276 (0.09998) is inside and 3277 (0.10001)
// is outside; with 0, only the value 0 is.
bool AxisBar::InDeadZone() const { return std::abs(Deflection(value_)) <= deadZone_; }

QSize AxisBar::sizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 24, fontMetrics().height() + 4};
}

QSize AxisBar::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QLatin1Char('x')) * 10, fontMetrics().height() + 4};
}

void AxisBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette& colours = palette();
    const QRectF frame = QRectF(rect()).adjusted(0.5, 2.5, -0.5, -2.5);
    const double centre = frame.center().x();
    const double half = frame.width() / 2;

    painter.fillRect(frame, colours.color(QPalette::Base));
    const double deadHalf = half * deadZone_;
    painter.fillRect(QRectF(centre - deadHalf, frame.top(), deadHalf * 2, frame.height()),
                     colours.color(QPalette::Midlight));

    const double reach = half * Deflection(value_);
    // A negative reach puts the left edge at centre + reach: with half = 100 and reach = -50 the
    // fill runs from centre - 50 to centre.
    const QRectF fill(std::min(centre, centre + reach), frame.top() + 2, std::abs(reach),
                      frame.height() - 4);
    const QColor active = isEnabled() ? colours.color(QPalette::Highlight)
                                      : colours.color(QPalette::Disabled, QPalette::Highlight);
    painter.fillRect(fill, InDeadZone() ? colours.color(QPalette::Mid) : active);

    painter.setPen(colours.color(QPalette::Mid));
    painter.drawRect(frame);
    painter.drawLine(QPointF(centre, frame.top()), QPointF(centre, frame.bottom()));
}
