#pragma once
// The HTTP Digest state that one camera's requests share: the last challenge it sent and how
// many requests answered its nonce, so later requests authorize before they are asked to.
#include <QByteArray>
#include <optional>

#include "onvif/Credentials.h"
#include "onvif/DigestChallenge.h"

namespace onvif {

// What a 401's WWW-Authenticate header said.
enum class DigestChallenged {
    Unanswerable,  // no Digest challenge we can answer, or no user to answer with
    Fresh,         // a challenge: the credentials were missing or wrong
    Stale,         // the nonce expired; the credentials were right
};

class DigestSession {
public:
    // New credentials forget the challenge: it was answered for the old ones.
    void SetCredentials(const Credentials& credentials);
    // The Authorization header for the next request to `uri` (its path and query), counting
    // the nonce up; empty while no challenge is known.
    QByteArray Authorization(const QByteArray& method, const QByteArray& uri);
    // Keeps the challenge of a 401 for this and the following requests.
    DigestChallenged Take(const QByteArray& wwwAuthenticate);

private:
    Credentials credentials_;
    std::optional<DigestChallenge> challenge_;
    quint32 nonceCount_ = 0;
};

}  // namespace onvif
