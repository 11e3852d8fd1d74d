/*
 * Paints one small frame from the position and encodes it in memory, so equal positions give equal
 * pictures.
 */
#include "SnapshotPicture.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPainter>

QByteArray SnapshotJpeg(const PtzPoint& position) {
    QImage image(320, 180, QImage::Format_RGB32);
    // Pan -1..1 around the hue circle; the cross moves with the tilt and grows with the zoom.
    image.fill(QColor::fromHsvF(static_cast<float>((position.pan + 1) / 2 * 0.83), 0.55f, 0.85f));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::white, 3));
    const int x = image.width() / 2;
    // Tilt 1 puts the cross at y 0, the top edge, 0 at y 90 and -1 at y 180.
    const int y = static_cast<int>((1 - position.tilt) / 2 * image.height());
    const int arm = 12 + static_cast<int>(position.zoom * 40);
    painter.drawLine(x - arm, y, x + arm, y);
    painter.drawLine(x, y - arm, x, y + arm);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.drawRect(image.rect().adjusted(1, 1, -2, -2));
    painter.end();
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // A failed encode comes back as an empty array, never as half a picture.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "JPEG", 80)) return {};
    return jpeg;
}
