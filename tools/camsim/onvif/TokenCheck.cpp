/*
 * Judges a request's username token by tests in a fixed order: presence, user, digest, time. The
 * first failure decides the verdict, so a wrong password with a stale time is reported as
 * WrongPassword.
 */
#include "TokenCheck.h"

#include "onvif/OnvifNamespaces.h"
#include "onvif/UsernameToken.h"

namespace ns = onvif::ns;

TokenVerdict CheckUsernameToken(const onvif::XmlElement* header,
                                const onvif::Credentials& credentials, const QDateTime& cameraNow) {
    const auto* security = header ? header->Child(ns::kSecurity, u"Security") : nullptr;
    const auto* token = security ? security->Child(ns::kSecurity, u"UsernameToken") : nullptr;
    if (!token) return TokenVerdict::Missing;
    const auto* user = token->Child(ns::kSecurity, u"Username");
    const auto* password = token->Child(ns::kSecurity, u"Password");
    const auto* nonce = token->Child(ns::kSecurity, u"Nonce");
    const auto* created = token->Child(ns::kSecurityUtility, u"Created");
    // An incomplete token gets the same verdict as none at all.
    if (!user || !password || !nonce || !created) return TokenVerdict::Missing;
    if (user->Text() != credentials.User()) return TokenVerdict::UnknownUser;
    // The nonce is hashed as decoded bytes but Created as the text received; reformatting the time
    // would change the digest.
    const QByteArray expected = onvif::PasswordDigest(
        QByteArray::fromBase64(nonce->Text().toLatin1()), created->Text(), credentials.Password());
    if (password->Text().toLatin1() != expected) return TokenVerdict::WrongPassword;
    const QDateTime when = QDateTime::fromString(created->Text(), Qt::ISODateWithMs);
    // The validity test must come first: msecsTo gives 0 for an invalid time, which would pass as
    // exactly on time. A difference of 5000 ms is accepted, 5001 is not.
    if (!when.isValid() || qAbs(when.msecsTo(cameraNow)) > kTokenToleranceMs)
        return TokenVerdict::OutOfTime;
    return TokenVerdict::Accepted;
}

QString VerdictText(TokenVerdict verdict) {
    switch (verdict) {
        case TokenVerdict::Accepted: return QStringLiteral("accepted");
        case TokenVerdict::Missing: return QStringLiteral("no token");
        case TokenVerdict::UnknownUser: return QStringLiteral("unknown user");
        case TokenVerdict::WrongPassword: return QStringLiteral("wrong password");
        case TokenVerdict::OutOfTime: return QStringLiteral("token time off the camera's clock");
    }
    // Reached only by a value outside the enumerators.
    return {};
}
