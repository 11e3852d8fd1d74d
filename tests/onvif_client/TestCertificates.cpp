#include "TestCertificates.h"

#include <QFile>
#include <QProcess>

namespace {

const QStringList kNewEcKey{"-newkey", "ec",    "-pkeyopt", "ec_paramgen_curve:prime256v1",
                            "-nodes",  "-days", "2"};

// Runs openssl; its standard output, or nullopt with the reason in `failure`.
std::optional<QByteArray> OpenSsl(const QStringList& arguments, QString& failure) {
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"), arguments);
    if (!openssl.waitForFinished(60000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        failure = QStringLiteral("openssl %1: %2 %3")
                      .arg(arguments.join(' '), openssl.errorString(),
                           QString::fromLocal8Bit(openssl.readAllStandardError()));
        return std::nullopt;
    }
    return openssl.readAllStandardOutput();
}

QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Makes <name>.pem and <name>.key in `dir`; `extra` signs it with an authority or adds
// extensions.
std::optional<TestCertificate> MakeCertificate(const QTemporaryDir& dir, const QString& name,
                                               const QStringList& extra, QString& failure) {
    const QString pem = dir.filePath(name + ".pem");
    const QString key = dir.filePath(name + ".key");
    QStringList arguments{"req", "-x509", "-subj", "/CN=" + name, "-keyout", key, "-out", pem};
    if (!OpenSsl(arguments + kNewEcKey + extra, failure)) return std::nullopt;
    const std::optional<QByteArray> printed =
        OpenSsl({"x509", "-in", pem, "-noout", "-fingerprint", "-sha256"}, failure);
    if (!printed) return std::nullopt;
    TestCertificate made;
    made.certificate = QSslCertificate(FileBytes(pem), QSsl::Pem);
    made.key = QSslKey(FileBytes(key), QSsl::Ec, QSsl::Pem);
    made.fingerprint = printed->mid(printed->indexOf('=') + 1).trimmed().replace(":", "").toLower();
    if (made.certificate.isNull() || made.key.isNull() || made.fingerprint.size() != 64) {
        failure = "cannot read the certificate " + name;
        return std::nullopt;
    }
    return made;
}

}  // namespace

std::optional<TestCertificates> TestCertificates::Make(QString& failure) {
    QTemporaryDir dir;
    if (!dir.isValid()) {
        failure = dir.errorString();
        return std::nullopt;
    }
    const auto cameraA = MakeCertificate(dir, "camera-a", {}, failure);
    const auto cameraB = cameraA ? MakeCertificate(dir, "camera-b", {}, failure) : std::nullopt;
    const auto authority = cameraB ? MakeCertificate(dir, "authority", {}, failure) : std::nullopt;
    const auto vouched = authority ? MakeCertificate(dir, "127.0.0.1",
                                                     {"-CA", dir.filePath("authority.pem"),
                                                      "-CAkey", dir.filePath("authority.key"),
                                                      "-addext", "subjectAltName=IP:127.0.0.1",
                                                      "-addext", "basicConstraints=CA:FALSE"},
                                                     failure)
                                   : std::nullopt;
    if (!vouched) return std::nullopt;
    return TestCertificates{*cameraA, *cameraB, authority->certificate, *vouched};
}
