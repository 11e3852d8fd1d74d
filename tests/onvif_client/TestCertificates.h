#pragma once
// Certificates made with the openssl command for the https tests: self-signed ones as cameras
// show them, and one that a test authority vouches for, for 127.0.0.1.
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <QTemporaryDir>
#include <optional>

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    // As the openssl command prints it, made lower-case hex without colons.
    QByteArray fingerprint;
};

class TestCertificates {
public:
    // Nullopt (with the reason in `failure`) when openssl could not make them.
    static std::optional<TestCertificates> Make(QString& failure);

    TestCertificate cameraA;
    TestCertificate cameraB;
    QSslCertificate authority;
    TestCertificate vouched;  // signed by `authority`, for the address 127.0.0.1
};
