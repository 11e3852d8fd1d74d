/*
 * Gives session states their words, tones and colours, and formats status tips and certificate
 * fingerprints. A state goes through ToneOf to one of three tones and from there through
 * ToneColour to a colour, so the lamp and the window judge a state alike. The functions keep
 * nothing between calls.
 */
#include "ui/onvif/SessionStateTexts.h"
#include "ui/onvif/DetailTexts.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

using onvif::SessionState;

QString SessionStateText(SessionState state) {
    // There is no default branch, so a compiler that checks enum switches can point out a state
    // added without a text.
    switch (state) {
        case SessionState::Idle:
            return QCoreApplication::translate("SessionStateTexts", "не подключена");
        case SessionState::Connecting:
            return QCoreApplication::translate("SessionStateTexts", "подключение…");
        case SessionState::Connected:
            return QCoreApplication::translate("SessionStateTexts", "подключена");
        case SessionState::NoConnection:
            return QCoreApplication::translate("SessionStateTexts", "нет связи");
        case SessionState::WrongPassword:
            return QCoreApplication::translate("SessionStateTexts", "неверный пароль");
        case SessionState::Refused:
            return QCoreApplication::translate("SessionStateTexts", "камера отказала");
        case SessionState::CertificateUnknown:
            return QCoreApplication::translate("SessionStateTexts", "новый сертификат");
        case SessionState::CertificateChanged:
            return QCoreApplication::translate("SessionStateTexts", "сертификат изменился");
    }
    return {};
}

// Both certificate states count as bad, as the session waits for the operator to confirm.
StateTone ToneOf(SessionState state) {
    switch (state) {
        case SessionState::Connected: return StateTone::Good;
        case SessionState::Idle:
        case SessionState::Connecting: return StateTone::Neutral;
        case SessionState::NoConnection:
        case SessionState::WrongPassword:
        case SessionState::Refused:
        case SessionState::CertificateUnknown:
        case SessionState::CertificateChanged: return StateTone::Bad;
    }
    return StateTone::Bad;
}

QString ToneColour(StateTone tone) {
    switch (tone) {
        case StateTone::Good: return QStringLiteral("#2e9d3a");
        case StateTone::Bad: return QStringLiteral("#d32f2f");
        // Empty stands for "no colour of its own"; callers test for it before building a style.
        case StateTone::Neutral: return {};
    }
    return {};
}

QString SessionStatusTip(const onvif::SessionStatus& status) {
    QString state = SessionStateText(status.state);
    const QString detail = DetailText(status.detail.trimmed());
    // A detail of nothing but spaces was trimmed to empty, so the tip has no blank second line.
    if (detail.isEmpty()) return state;
    return state + QLatin1Char('\n') + detail;
}

QString FingerprintText(const QByteArray& fingerprint) {
    // Hex text "ab12" and the two raw bytes AB and 12 both come out as "AB 12". An empty
    // fingerprint passes the test as well and gives an empty text.
    const bool isHex = std::all_of(fingerprint.begin(), fingerprint.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
    // A fingerprint kept as hex is shown as it is; raw digest bytes are written in hex first.
    const QByteArray hex = (isHex ? fingerprint : fingerprint.toHex()).toUpper();
    QStringList pairs;
    // Steps by two digits, one byte at a time; with an odd count the last group is a single digit,
    // as mid stops at the end.
    for (qsizetype at = 0; at < hex.size(); at += 2)
        pairs.append(QString::fromLatin1(hex.mid(at, 2)));
    return pairs.join(QLatin1Char(' '));
}
