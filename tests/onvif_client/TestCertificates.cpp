/*
 * Loads the test certificates from the folder an environment variable names. The four sets are
 * read one after another, and the first that cannot be read ends the chain, so the failure text
 * names that one and no partial result is returned.
 */
#include "TestCertificates.h"

#include <QDir>
#include <QFile>

namespace {

// A file that cannot be opened gives empty bytes, which show up later as a null certificate, a
// null key or a short fingerprint.
QByteArray FileBytes(const QDir& dir, const QString& name) {
    QFile file(dir.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// NAME.pem, NAME.key and NAME.sha256 of `dir`.
std::optional<TestCertificate> ReadCertificate(const QDir& dir, const QString& name,
                                               QString& failure) {
    TestCertificate made;
    made.certificate = QSslCertificate(FileBytes(dir, name + ".pem"), QSsl::Pem);
    made.key = QSslKey(FileBytes(dir, name + ".key"), QSsl::Ec, QSsl::Pem);
    const QByteArray printed = FileBytes(dir, name + ".sha256");
    // "Fingerprint=AB:CD" becomes "abcd". Without a '=' indexOf gives -1, so the whole text is
    // kept.
    made.fingerprint = printed.mid(printed.indexOf('=') + 1).trimmed().replace(":", "").toLower();
    // A SHA-256 digest has 32 bytes, hence 64 hex digits.
    if (made.certificate.isNull() || made.key.isNull() || made.fingerprint.size() != 64) {
        failure = "cannot read the certificate " + dir.filePath(name);
        return std::nullopt;
    }
    return made;
}

}  // namespace

std::optional<TestCertificates> TestCertificates::Make(QString& failure) {
    const QString folder = qEnvironmentVariable("DRAVENT_TEST_CERTIFICATES");
    if (folder.isEmpty()) {
        failure = "DRAVENT_TEST_CERTIFICATES names no folder (certificates/make.sh makes it)";
        return std::nullopt;
    }
    const QDir dir(folder);
    const auto cameraA = ReadCertificate(dir, "camera-a", failure);
    const auto cameraB = cameraA ? ReadCertificate(dir, "camera-b", failure) : std::nullopt;
    const auto authority = cameraB ? ReadCertificate(dir, "authority", failure) : std::nullopt;
    const auto vouched = authority ? ReadCertificate(dir, "127.0.0.1", failure) : std::nullopt;
    if (!vouched) return std::nullopt;
    // Of the authority only the certificate is passed on; its key was read but is dropped.
    return TestCertificates{*cameraA, *cameraB, authority->certificate, *vouched};
}
