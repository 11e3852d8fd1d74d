/*
 * Builds the authentication token of a request and writes it as a header. MakeUsernameToken shifts
 * our time to the camera's clock, formats it and hashes it with the nonce and password;
 * WriteSecurityHeader then puts the same values into XML. The password itself goes only into the
 * hash, not into the token.
 */
#include "onvif/UsernameToken.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QXmlStreamWriter>
#include <array>

#include "onvif/OnvifNamespaces.h"

namespace onvif {

QByteArray RandomNonce() {
    // Four 32-bit words make the 16 bytes. Their byte order is irrelevant, as the content is
    // random.
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words));
}

QByteArray PasswordDigest(const QByteArray& nonce, const QString& created,
                          const QString& password) {
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    // The order nonce, created, password is part of the scheme, and the nonce goes in as raw
    // bytes, not as its Base64 text. The camera repeats this computation, so any deviation makes
    // it refuse the token.
    sha1.addData(nonce);
    sha1.addData(created.toUtf8());
    sha1.addData(password.toUtf8());
    return sha1.result().toBase64();
}

UsernameToken MakeUsernameToken(const Credentials& credentials, const QDateTime& now,
                                qint64 cameraOffsetMs, const QByteArray& nonce) {
    // The offset is added to UTC: 12:00:00 with an offset of 90000 ms becomes 12:01:30. ISODate
    // then drops the milliseconds.
    const QDateTime cameraTime = now.toUTC().addMSecs(cameraOffsetMs);
    UsernameToken token;
    token.user = credentials.User();
    token.nonce = nonce;
    token.created = cameraTime.toString(Qt::ISODate);
    // The digest must cover the exact string sent as Created, so it is computed from token.created
    // and not formatted a second time.
    token.digest = PasswordDigest(nonce, token.created, credentials.Password());
    return token;
}

void WriteSecurityHeader(QXmlStreamWriter& writer, const UsernameToken& token) {
    writer.writeStartElement(ns::kSecurity, QStringLiteral("Security"));
    writer.writeAttribute(ns::kSoapEnvelope, QStringLiteral("mustUnderstand"), QStringLiteral("1"));
    writer.writeStartElement(ns::kSecurity, QStringLiteral("UsernameToken"));
    writer.writeTextElement(ns::kSecurity, QStringLiteral("Username"), token.user);
    writer.writeStartElement(ns::kSecurity, QStringLiteral("Password"));
    // Attributes have to be written before the element's characters, because text closes the start
    // tag.
    writer.writeAttribute(QStringLiteral("Type"), ns::kPasswordDigestType);
    writer.writeCharacters(QString::fromLatin1(token.digest));
    writer.writeEndElement();
    writer.writeStartElement(ns::kSecurity, QStringLiteral("Nonce"));
    writer.writeAttribute(QStringLiteral("EncodingType"), ns::kBase64Encoding);
    writer.writeCharacters(QString::fromLatin1(token.nonce.toBase64()));
    writer.writeEndElement();
    writer.writeTextElement(ns::kSecurityUtility, QStringLiteral("Created"), token.created);
    writer.writeEndElement();  // UsernameToken
    writer.writeEndElement();  // Security
}

}  // namespace onvif
