/*
 * Turns a certificate into a fingerprint and compares fingerprints with the pinned one.
 */
#include "onvif/net/CertificatePin.h"

#include <QCryptographicHash>
#include <QSslCertificate>

namespace onvif {

QByteArray CertificateFingerprint(const QSslCertificate& certificate) {
    if (certificate.isNull()) return {};
    return certificate.digest(QCryptographicHash::Sha256).toHex();
}

PinCheck CheckPin(const QByteArray& pinned, const QByteArray& shown) {
    // Tested first, so an empty pin and an empty fingerprint never count as a match.
    if (pinned.isEmpty()) return PinCheck::NonePinned;
    return !shown.isEmpty() && shown == pinned ? PinCheck::Matches : PinCheck::Changed;
}

}  // namespace onvif
