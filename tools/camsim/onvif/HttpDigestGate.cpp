/*
 * Issues Digest challenges and checks the answers to them. Challenge makes a nonce and remembers
 * it; Accepts splits the Authorization value into parameters, requires a remembered nonce, and
 * compares the client's response with one computed from the stored credentials. The two share the
 * nonce list, so a client must first have been challenged by this same object.
 */
#include "HttpDigestGate.h"

#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "onvif/DigestAuthorization.h"

namespace {

// The parameters of "Digest name=value, name="quoted \" value", ...", names in lower case.
std::map<QByteArray, QByteArray> DigestParameters(const QByteArray& header) {
    std::map<QByteArray, QByteArray> parameters;
    if (!header.trimmed().toLower().startsWith("digest ")) return parameters;
    // Group 2 is a quoted value, group 3 a bare one such as nc=00000001.
    static const QRegularExpression parameter(
        QStringLiteral(R"re(([A-Za-z0-9_-]+)\s*=\s*(?:"((?:[^"\\]|\\.)*)"|([^,\s]*)))re"));
    const QString text = QString::fromLatin1(header.trimmed().mid(7));
    for (auto it = parameter.globalMatch(text); it.hasNext();) {
        const auto match = it.next();
        QString value = match.capturedLength(2) ? match.captured(2) : match.captured(3);
        // Undoes the quoting: a backslash followed by a character becomes that character.
        value.replace(QRegularExpression(QStringLiteral(R"(\\(.))")), QStringLiteral("\\1"));
        parameters[match.captured(1).toLower().toLatin1()] = value.toLatin1();
    }
    return parameters;
}

}  // namespace

HttpDigestGate::HttpDigestGate(onvif::Credentials credentials)
    : credentials_(std::move(credentials)) {}

QByteArray HttpDigestGate::Challenge() {
    const QByteArray nonce = onvif::RandomCnonce();
    nonces_.push_back(nonce);
    // With 64 nonces kept, the 65th pushes out the oldest. A client still using that one is
    // refused and needs a new challenge.
    if (nonces_.size() > kNoncesKept) nonces_.pop_front();
    return QByteArray("Digest realm=\"") + kRealm + "\", qop=\"auth\", algorithm=MD5, nonce=\"" +
           nonce + '"';
}

bool HttpDigestGate::Accepts(const QByteArray& method, const QByteArray& target,
                             const QByteArray& authorization) const {
    auto parameters = DigestParameters(authorization);
    // Looking up an absent parameter yields an empty value, so missing fields fail the comparisons
    // below without separate checks.
    const QByteArray nonce = parameters["nonce"];
    if (std::find(nonces_.begin(), nonces_.end(), nonce) == nonces_.end()) return false;
    if (parameters["username"] != credentials_.User().toUtf8() || parameters["realm"] != kRealm ||
        parameters["uri"] != target || parameters["qop"] != "auth") {
        return false;
    }
    // A client may leave the algorithm out, which in Digest means MD5.
    const QByteArray algorithm = parameters["algorithm"].toUpper();
    if (!algorithm.isEmpty() && algorithm != "MD5") return false;
    bool ok = false;
    // The count is hexadecimal: 0000000a is 10.
    const quint32 count = parameters["nc"].toUInt(&ok, 16);
    if (!ok) return false;
    onvif::DigestChallenge challenge;
    challenge.realm = kRealm;
    challenge.nonce = nonce;
    challenge.qop = {"auth"};
    const onvif::DigestRequest request{method, target, count, parameters["cnonce"]};
    return onvif::DigestResponse(challenge, credentials_, request) == parameters["response"];
}
