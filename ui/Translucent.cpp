#include "ui/Translucent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimerEvent>

namespace {
constexpr uint8_t kFloor = 50;  // the faintest level, also the level before the fade-in
constexpr uint8_t kLowestTarget = 55;
constexpr uint8_t kCeiling = 255;
constexpr uint8_t kStep = 5;
constexpr int kFadeIntervalMs = 5;
}  // namespace

CTranslucent::CTranslucent(uint8_t hue, QWidget* parent) : QDialog(parent), fadeTarget(hue) {
    // The keys must be seen before the focused control handles them, whichever control it is.
    qApp->installEventFilter(this);
}

CTranslucent::~CTranslucent() { qApp->removeEventFilter(this); }

void CTranslucent::showEvent(QShowEvent* event) {
    // Opening the window (not a restore by the window manager) starts the fade-in before the
    // window is first painted, so it never shows the faint or the opaque level.
    if (!event->spontaneous()) StartFadeIn();
    QDialog::showEvent(event);
}

void CTranslucent::StartFadeIn() {
    StopFadeIn();
    fadeTimerId_ = startTimer(kFadeIntervalMs);
    FadeInStep();
}

void CTranslucent::StopFadeIn() {
    if (fadeTimerId_ == 0) return;
    killTimer(fadeTimerId_);
    fadeTimerId_ = 0;
}

void CTranslucent::timerEvent(QTimerEvent* event) {
    if (event->timerId() != fadeTimerId_) {
        QDialog::timerEvent(event);
        return;
    }
    FadeInStep();
}

void CTranslucent::FadeInStep() {
    if (fadeTarget <= kFloor) fadeTarget = kLowestTarget;
    if (alphaLevel >= fadeTarget) {
        StopFadeIn();
        return;
    }
    alphaLevel = static_cast<uint8_t>(alphaLevel + kStep);
    ApplyAlpha(alphaLevel);
}

void CTranslucent::ApplyAlpha(uint8_t level) {
    setWindowOpacity(level / 255.0);
    // On X11 with the GLib event loop the new level stays queued until something else is
    // sent to the display; an idle window would stay faint. Drawing again sends it out.
    update();
    emit alphaApplied(level);
}

// At the floor (or below it) and the ceiling the level stays. Applying an opacity cannot be refused
// here, so each step applies once and moves the stored level at once.
void CTranslucent::StepAlphaDown() {
    if (alphaLevel <= kFloor) return;
    ApplyAlpha(alphaLevel);
    alphaLevel = static_cast<uint8_t>(alphaLevel - kStep);
}

void CTranslucent::StepAlphaUp() {
    if (alphaLevel == kCeiling) return;
    ApplyAlpha(alphaLevel);
    alphaLevel = static_cast<uint8_t>(alphaLevel + kStep);
}

bool CTranslucent::IsFirstDelivery(const QEvent* key, QWidget* receiver) {
    const bool propagated =
        key == lastKey_ && lastKeyReceiver_ && lastKeyReceiver_->parentWidget() == receiver;
    lastKey_ = key;
    lastKeyReceiver_ = receiver;
    return !propagated;
}

bool CTranslucent::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != this) return false;
    if (type == QEvent::KeyRelease) {
        lastKey_ = nullptr;
        return false;
    }
    if (!IsFirstDelivery(event, widget)) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (!key->modifiers().testFlag(Qt::ShiftModifier)) return false;
    if (key->text() == QLatin1String("+"))
        StepAlphaUp();
    else if (key->text() == QLatin1String("-"))
        StepAlphaDown();
    return false;  // the key goes on to its control as usual
}
