#include "ui/Icons.h"

#include <QFile>
#include <QImageReader>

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
}  // namespace

QIcon IconByNumber(int number) {
    const QString path = IconPath(number);
    if (!QFile::exists(path)) return {};
    // Both sizes are given, whatever the scale of the screen the program starts on: a window
    // moved to a doubled screen then draws the larger one.
    QIcon icon(path);
    icon.addFile(DoubledIconPath(number));
    return icon;
}

QSize IconNaturalSize(int number) {
    const QString path = IconPath(number);
    if (!QFile::exists(path)) return {};
    return QImageReader(path).size();
}
