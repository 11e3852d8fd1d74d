#pragma once
// An HTTP Digest challenge (the WWW-Authenticate header of a 401) as the answer needs it.
#include <QByteArray>
#include <optional>
#include <vector>

namespace onvif {

enum class DigestAlgorithm { Md5, Md5Sess, Sha256, Sha256Sess };

struct DigestChallenge {
    QByteArray realm;
    QByteArray nonce;
    QByteArray opaque;            // echoed back when given
    std::vector<QByteArray> qop;  // "auth", "auth-int"; empty: the old RFC 2069 form
    DigestAlgorithm algorithm = DigestAlgorithm::Md5;
    bool stale = false;  // the nonce expired, the password was right

    bool OffersAuth() const;
};

// Nullopt when the header is no Digest challenge, lacks a nonce, or names an algorithm we
// cannot answer. A header with several challenges gives the first Digest one we can answer.
std::optional<DigestChallenge> ParseDigestChallenge(const QByteArray& header);

}  // namespace onvif
