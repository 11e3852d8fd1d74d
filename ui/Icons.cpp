#include "ui/Icons.h"

#include <QApplication>
#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <array>

#include "ui/PngFiles.h"

// The icons live in a static library, where the linker would drop the unreferenced resource
// object; referencing it here keeps it wherever the icons are used, before anything reads them.
static int RegisterIconResources() {
    Q_INIT_RESOURCE(dravent);
    return 0;
}
[[maybe_unused]] static const int iconResourcesRegistered = RegisterIconResources();

namespace {
// The drawing at its natural size, and at twice that for screens scaled above one.
QString IconPath(int number) { return QStringLiteral(":/icons/%1.png").arg(number); }
QString DoubledIconPath(int number) { return QStringLiteral(":/icons/%1@2x.png").arg(number); }

// Our drawing at its natural size, or the doubled one where more pixels are asked for, each
// decoded the first time it is drawn: a panel on a screen of scale one never decodes the
// doubled drawings (four times the pixels), which Qt's own engine decodes at once.
class PngIconEngine final : public QIconEngine {
public:
    explicit PngIconEngine(int number) : number_(number), natural_(IconNaturalSize(number)) {}

    QIconEngine* clone() const override { return new PngIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const QSize drawn = Doubled(size) ? natural_ * 2 : natural_;
        return drawn.boundedTo(size);
    }

    // size is in device pixels (QIcon::pixmap multiplies it by the screen's scale).
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
        const bool doubled = Doubled(size);
        const bool disabled = mode == QIcon::Disabled;
        QPixmap& drawn = drawings_[doubled][disabled];
        if (drawn.isNull()) drawn = Draw(doubled, disabled);
        if (drawn.width() <= size.width() && drawn.height() <= size.height()) return drawn;
        return drawn.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal scale = painter->device()->devicePixelRatioF();
        painter->drawPixmap(rect, pixmap(rect.size() * scale, mode, state));
    }

private:
    bool Doubled(const QSize& size) const {
        return size.width() > natural_.width() || size.height() > natural_.height();
    }

    QPixmap Draw(bool doubled, bool disabled) {
        QPixmap& normal = drawings_[doubled][false];
        if (normal.isNull())
            normal =
                QPixmap::fromImage(ReadPng(doubled ? DoubledIconPath(number_) : IconPath(number_)));
        if (!disabled || normal.isNull()) return normal;
        // The disabled look as the style makes it, as Qt's own icon engine does.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(QIcon::Disabled, normal, &option);
    }

    int number_;
    QSize natural_;
    // [doubled][disabled]
    std::array<std::array<QPixmap, 2>, 2> drawings_;
};
}  // namespace

QIcon IconByNumber(int number) {
    const QString path = IconPath(number);
    if (!QFile::exists(path)) return {};
    // Both sizes are at hand, whatever the scale of the screen the program starts on: a window
    // moved to a doubled screen then draws the larger one.
    return QIcon(new PngIconEngine(number));
}

QSize IconNaturalSize(int number) {
    const QString path = IconPath(number);
    if (!QFile::exists(path)) return {};
    return PngSize(path);
}
