/*
 * Reads a PNG, or just its size, through a reader made per call; a failed read gives a null image.
 */
#include "ui/PngFiles.h"

#include <QImageReader>

namespace {
class PngReader : public QImageReader {
public:
    explicit PngReader(const QString& path) : QImageReader(path, "png") {
        setAutoDetectImageFormat(false);
    }
};
}  // namespace

QImage ReadPng(const QString& path) { return PngReader(path).read(); }

QSize PngSize(const QString& path) { return PngReader(path).size(); }
