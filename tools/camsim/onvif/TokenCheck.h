#pragma once
// The camera's check of a request's WS-UsernameToken: its user, its PasswordDigest over nonce,
// Created and the password, and Created close enough to the camera's own clock.
#include <QDateTime>
#include <QString>

#include "onvif/Credentials.h"
#include "onvif/XmlTree.h"

enum class TokenVerdict { Accepted, Missing, UnknownUser, WrongPassword, OutOfTime };

// How far Created may be from the camera's clock, either way.
inline constexpr qint64 kTokenToleranceMs = 5000;

// `header` is the envelope's Header, or null.
TokenVerdict CheckUsernameToken(const onvif::XmlElement* header,
                                const onvif::Credentials& credentials, const QDateTime& cameraNow);

// "no token", "unknown user", "wrong password", "token time off the camera's clock".
QString VerdictText(TokenVerdict verdict);
