#pragma once
// HTTP Digest in front of the services (MD5, qop=auth): a request without an Authorization
// that answers one of our nonces with the right user and password gets a 401 and a challenge.
#include <QByteArray>
#include <deque>

#include "onvif/Credentials.h"

class HttpDigestGate {
public:
    explicit HttpDigestGate(onvif::Credentials credentials);

    // True when `authorization` answers a nonce we gave, for this method and target.
    bool Accepts(const QByteArray& method, const QByteArray& target,
                 const QByteArray& authorization) const;
    // The WWW-Authenticate value of a 401, with a fresh nonce.
    QByteArray Challenge();

    static constexpr const char* kRealm = "dravent-camsim";

private:
    static constexpr size_t kNoncesKept = 64;
    onvif::Credentials credentials_;
    std::deque<QByteArray> nonces_;
};
