/*
 * Computes the answer to a Digest challenge and writes it as a header value. DigestAuthorization
 * repeats the challenge's fields and calls DigestResponse for the hash. Both take the nonce count
 * and cnonce from the same DigestRequest and both branch on OffersAuth(), so what is sent is what
 * was hashed. The caller must raise nonceCount for each further request with the same nonce.
 */
#include "onvif/DigestAuthorization.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <array>

namespace onvif {
namespace {

bool IsSha256(DigestAlgorithm algorithm) {
    return algorithm == DigestAlgorithm::Sha256 || algorithm == DigestAlgorithm::Sha256Sess;
}

bool IsSession(DigestAlgorithm algorithm) {
    return algorithm == DigestAlgorithm::Md5Sess || algorithm == DigestAlgorithm::Sha256Sess;
}

QByteArray AlgorithmName(DigestAlgorithm algorithm) {
    switch (algorithm) {
        case DigestAlgorithm::Md5: return "MD5";
        case DigestAlgorithm::Md5Sess: return "MD5-sess";
        case DigestAlgorithm::Sha256: return "SHA-256";
        case DigestAlgorithm::Sha256Sess: return "SHA-256-sess";
    }
    return "MD5";
}

// The lower-case hex text, not the raw hash bytes, is what goes into the next hash.
QByteArray Hex(DigestAlgorithm algorithm, const QByteArray& data) {
    return QCryptographicHash::hash(
               data, IsSha256(algorithm) ? QCryptographicHash::Sha256 : QCryptographicHash::Md5)
        .toHex();
}

// Always at least eight hex digits: 1 becomes 00000001 and 26 becomes 0000001a.
QByteArray NonceCountText(quint32 count) {
    return QByteArray::number(count, 16).rightJustified(8, '0');
}

// A quoted-string value: backslash before '"' and '\'.
QByteArray Quoted(const QByteArray& value) {
    QByteArray quoted = "\"";
    for (char c : value) {
        if (c == '"' || c == '\\') quoted += '\\';
        quoted += c;
    }
    return quoted + '"';
}

}  // namespace

// Four 32-bit words make 16 random bytes, so 32 hex characters that need no escaping in the
// header.
QByteArray RandomCnonce() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex();
}

QByteArray DigestResponse(const DigestChallenge& challenge, const Credentials& credentials,
                          const DigestRequest& request) {
    const DigestAlgorithm algorithm = challenge.algorithm;
    // The realm is hashed without escapes; Quoted adds backslashes in the header only.
    QByteArray ha1 = Hex(algorithm, credentials.User().toUtf8() + ':' + challenge.realm + ':' +
                                        credentials.Password().toUtf8());
    // The session variants hash once more, binding ha1 to this nonce and cnonce.
    if (IsSession(algorithm)) {
        ha1 = Hex(algorithm, ha1 + ':' + challenge.nonce + ':' + request.cnonce);
    }
    const QByteArray ha2 = Hex(algorithm, request.method + ':' + request.uri);
    // The older form has no count, cnonce or qop in the hash, and the header leaves them out too.
    if (!challenge.OffersAuth()) return Hex(algorithm, ha1 + ':' + challenge.nonce + ':' + ha2);
    return Hex(algorithm, ha1 + ':' + challenge.nonce + ':' + NonceCountText(request.nonceCount) +
                              ':' + request.cnonce + ":auth:" + ha2);
}

QByteArray DigestAuthorization(const DigestChallenge& challenge, const Credentials& credentials,
                               const DigestRequest& request) {
    // The algorithm is written without quotes, and as MD5 when the challenge named none.
    QByteArray header = "Digest username=" + Quoted(credentials.User().toUtf8()) +
                        ", realm=" + Quoted(challenge.realm) +
                        ", nonce=" + Quoted(challenge.nonce) + ", uri=" + Quoted(request.uri) +
                        ", algorithm=" + AlgorithmName(challenge.algorithm);
    if (challenge.OffersAuth()) {
        header += ", qop=auth, nc=" + NonceCountText(request.nonceCount) +
                  ", cnonce=" + Quoted(request.cnonce);
    }
    header += ", response=" + Quoted(DigestResponse(challenge, credentials, request));
    if (!challenge.opaque.isEmpty()) header += ", opaque=" + Quoted(challenge.opaque);
    return header;
}

}  // namespace onvif
