#pragma once
// The pin of an https camera: the SHA-256 of its certificate, which the operator confirmed
// once; cameras mostly show self-signed certificates that no authority vouches for.
#include <QByteArray>

class QSslCertificate;

namespace onvif {

// SHA-256 of the certificate's DER form, lower-case hex; empty for a null certificate.
QByteArray CertificateFingerprint(const QSslCertificate& certificate);

enum class PinCheck {
    Matches,     // the pinned certificate
    NonePinned,  // first contact: the operator has to confirm the fingerprint
    Changed,     // another certificate than the pinned one
};

PinCheck CheckPin(const QByteArray& pinned, const QByteArray& shown);

}  // namespace onvif
