/*
 * Turns a camera's JPEG into a thumbnail on disk and finds it again without any index. FileOf
 * derives the path from device number, address and token, and the other methods all go through it,
 * so changing its scheme orphans the pictures already stored.
 */
#include "ui/presets/PresetPictures.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QUrl>

#include "ipcam/IpCamera.h"

namespace {

// Small enough for a list, large enough to tell two views apart.
constexpr int kPictureWidth = 160;
constexpr int kPictureHeight = 90;

}  // namespace

PresetPictures::PresetPictures(QString root) : root_(std::move(root)) {}

QString PresetPictures::ProgramRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/presets");
}

QString PresetPictures::FileOf(const IpCamera& camera, const QString& token) const {
    // Another camera on the same number keeps none of the old camera's pictures.
    const QByteArray where =
        QCryptographicHash::hash(camera.address.toUtf8(), QCryptographicHash::Sha256).toHex();
    // Twelve hex digits of the address hash follow the number, as in "camera3-" plus the digits.
    const QString folder = QStringLiteral("camera%1-%2").arg(camera.number).arg(where.left(12));
    // Percent-encoding keeps a token with a slash to one file name: "a/b" becomes "a%2Fb.jpg".
    const QString file = QString::fromLatin1(QUrl::toPercentEncoding(token)) + ".jpg";
    return root_ + '/' + folder + '/' + file;
}

QString PresetPictures::PathOf(const IpCamera& camera, const QString& token) const {
    const QString file = FileOf(camera, token);
    return QFile::exists(file) ? file : QString();
}

QString PresetPictures::Keep(const IpCamera& camera, const QString& token,
                             const QByteArray& jpeg) const {
    QImage picture;
    // Decoding comes before any disk work, so bytes that are no JPEG leave an earlier picture
    // untouched.
    if (!picture.loadFromData(jpeg, "JPEG"))
        return QCoreApplication::translate("PresetPictures", "это не картинка");
    const QString file = FileOf(camera, token);
    const QString folder = QFileInfo(file).path();
    if (!QDir().mkpath(folder))
        return QCoreApplication::translate("PresetPictures", "не удалось создать папку %1")
            .arg(folder);
    // Fits inside 160 by 90 without distortion: 1920x1080 becomes 160x90, 640x480 becomes 120x90.
    const QImage small = picture.scaled(kPictureWidth, kPictureHeight, Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation);
    if (!small.save(file, "JPEG", 85))
        return QCoreApplication::translate("PresetPictures", "не удалось записать %1").arg(file);
    return {};
}

void PresetPictures::Forget(const IpCamera& camera, const QString& token) const {
    // A preset without a picture has no file to remove: nothing to tell.
    QFile::remove(FileOf(camera, token));
}
