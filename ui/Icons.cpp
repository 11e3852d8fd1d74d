#include "ui/Icons.h"

#include <QFile>
#include <QSvgRenderer>

namespace {
QString IconPath(int number) { return QStringLiteral(":/icons/%1.svg").arg(number); }
}  // namespace

QIcon IconByNumber(int number) {
    const QString path = IconPath(number);
    if (!QFile::exists(path)) return {};
    return QIcon(path);
}

QSize IconNaturalSize(int number) {
    const QString path = IconPath(number);
    if (!QFile::exists(path)) return {};
    QSvgRenderer renderer(path);
    return renderer.isValid() ? renderer.defaultSize() : QSize();
}
