#pragma once
// WS-Security UsernameToken with PasswordDigest: Base64(SHA-1(nonce + created + password)).
// Created is the camera's clock (ours plus the offset read with GetSystemDateAndTime), since
// cameras refuse a token whose time is far from their own.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "onvif/Credentials.h"

class QXmlStreamWriter;

namespace onvif {

struct UsernameToken {
    QString user;
    QByteArray nonce;   // raw bytes; Base64 in the header
    QString created;    // UTC, ISO 8601 with 'Z'
    QByteArray digest;  // Base64
};

// 16 random bytes from the system's generator.
QByteArray RandomNonce();

// The token for a request sent at our UTC time `now` to a camera whose clock runs
// `cameraOffsetMs` ahead of ours.
UsernameToken MakeUsernameToken(const Credentials& credentials, const QDateTime& now,
                                qint64 cameraOffsetMs, const QByteArray& nonce);

QByteArray PasswordDigest(const QByteArray& nonce, const QString& created, const QString& password);

// The wsse:Security header element with the token, inside an open soap Header.
void WriteSecurityHeader(QXmlStreamWriter& writer, const UsernameToken& token);

}  // namespace onvif
