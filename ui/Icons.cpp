#include "ui/Icons.h"

#include <QFile>
#include <QSvgRenderer>

// The icons live in a static library, where the linker would drop the unreferenced resource
// object; referencing it here keeps it wherever the icons are used, before anything reads them.
static int RegisterIconResources() {
    Q_INIT_RESOURCE(dravent);
    return 0;
}
[[maybe_unused]] static const int iconResourcesRegistered = RegisterIconResources();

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
