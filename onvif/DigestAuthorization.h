#pragma once
// The Authorization header that answers an HTTP Digest challenge, for one request.
#include <QByteArray>

#include "onvif/Credentials.h"
#include "onvif/DigestChallenge.h"

namespace onvif {

struct DigestRequest {
    QByteArray method;       // "POST"
    QByteArray uri;          // the request target, e.g. "/onvif/ptz_service"
    quint32 nonceCount = 1;  // counts the requests made with this nonce, from 1
    QByteArray cnonce;       // the client's nonce; RandomCnonce() outside tests
};

QByteArray RandomCnonce();

// The value of the Authorization header ("Digest username=..., response=...").
QByteArray DigestAuthorization(const DigestChallenge& challenge, const Credentials& credentials,
                               const DigestRequest& request);

// The response hash alone, in lower-case hex.
QByteArray DigestResponse(const DigestChallenge& challenge, const Credentials& credentials,
                          const DigestRequest& request);

}  // namespace onvif
