#include "ui/StylePixmaps.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPixmap>
#include <QPixmapCache>

#include "ui/PngFiles.h"

namespace {

// The files Fusion draws with QPixmap(fileName).
constexpr const char* kFusionPixmaps[] = {
    ":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png",
};

// The key QPixmap::load files a loaded file under: the path, its time and size, the pixmap's
// kind (0, a pixmap), each number as its bytes in memory order, low digit first. Should a later
// Qt spell it otherwise, Fusion loads the file as before and nothing else changes.
QString CacheKeyOf(const QFileInfo& file) {
    const auto hex = [](auto value) {
        static const char kDigits[] = "0123456789abcdef";
        QString text;
        for (size_t byte = 0; byte < sizeof(value); ++byte) {
            const auto bits = unsigned((quint64(value) >> (8 * byte)) & 0xff);
            text += QLatin1Char(kDigits[bits & 0xf]);
            text += QLatin1Char(kDigits[bits >> 4]);
        }
        return text;
    };
    return QStringLiteral("qt_pixmap") + file.absoluteFilePath() +
           hex(uint(file.lastModified().toSecsSinceEpoch())) + hex(quint64(file.size())) +
           hex(uint(0));
}

}  // namespace

std::vector<std::pair<QString, QPixmap>> SeedStylePixmaps() {
    std::vector<std::pair<QString, QPixmap>> seeded;
    for (const char* path : kFusionPixmaps) {
        const QFileInfo file(QString::fromLatin1(path));
        if (!file.exists()) continue;
        const QPixmap pixmap = QPixmap::fromImage(ReadPng(file.filePath()));
        if (pixmap.isNull() || !QPixmapCache::insert(CacheKeyOf(file), pixmap)) continue;
        seeded.emplace_back(file.filePath(), pixmap);
    }
    return seeded;
}
