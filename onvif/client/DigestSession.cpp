/*
 * Answers Digest challenges: Take stores one, then Authorization signs requests with it and a
 * rising count.
 */
#include "onvif/client/DigestSession.h"

#include "onvif/DigestAuthorization.h"

namespace onvif {

void DigestSession::SetCredentials(const Credentials& credentials) {
    credentials_ = credentials;
    challenge_.reset();
    nonceCount_ = 0;
}

QByteArray DigestSession::Authorization(const QByteArray& method, const QByteArray& uri) {
    if (!challenge_ || credentials_.Empty()) return {};
    // Raised before use, so the first request on a nonce carries 1.
    ++nonceCount_;
    return DigestAuthorization(*challenge_, credentials_,
                               DigestRequest{method, uri, nonceCount_, RandomCnonce()});
}

DigestChallenged DigestSession::Take(const QByteArray& wwwAuthenticate) {
    std::optional<DigestChallenge> challenge = ParseDigestChallenge(wwwAuthenticate);
    if (!challenge || credentials_.Empty()) return DigestChallenged::Unanswerable;
    const bool stale = challenge->stale;
    // Only a new nonce restarts the count: the same one, repeated after three requests, goes on
    // with 4.
    if (!challenge_ || challenge_->nonce != challenge->nonce) nonceCount_ = 0;
    challenge_ = std::move(challenge);
    return stale ? DigestChallenged::Stale : DigestChallenged::Fresh;
}

}  // namespace onvif
