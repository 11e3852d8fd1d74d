#pragma once
// Certificates the openssl command made for the https tests (certificates/make.sh, a fixture of
// the build machine, so the tests under Wine read the same set): self-signed ones as cameras
// show them, and one that a test authority vouches for, for 127.0.0.1.
#include <QByteArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QString>
#include <optional>

struct TestCertificate {
    QSslCertificate certificate;
    QSslKey key;
    // As the openssl command prints it, made lower-case hex without colons.
    QByteArray fingerprint;
};

class TestCertificates {
public:
    // Read from the folder DRAVENT_TEST_CERTIFICATES names; nullopt (with the reason in
    // `failure`) when they are not there.
    static std::optional<TestCertificates> Make(QString& failure);

    TestCertificate cameraA;
    TestCertificate cameraB;
    QSslCertificate authority;
    TestCertificate vouched;  // signed by `authority`, for the address 127.0.0.1
};
