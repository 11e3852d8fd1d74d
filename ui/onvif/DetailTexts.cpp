/*
 * Translates the English details produced by the ONVIF client and the password store into the
 * operator's language. DetailText looks for the table pattern that fits the whole detail best,
 * puts the caught values into its translation, and translates those values the same way. When no
 * pattern fits, it splits the detail at the first ": " and treats both halves separately; what is
 * still unknown stays as it came. The patterns are compiled once, on first use, and shared by
 * later calls.
 */
#include "ui/onvif/DetailTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <vector>

#include "ipcam/PasswordWords.h"
#include "onvif/ReplyWords.h"
#include "onvif/client/DetailWords.h"

namespace {

namespace cw = onvif::words;
namespace pw = ipcam::words;

// The Russian text needs the same placeholders as the English one, because the values caught from
// the English are filled into it one after another.
struct Pattern {
    const char* english;
    const char* russian;  // a source text of the translation context "DetailText"
};

// QT_TRANSLATE_NOOP only marks the text for the translation tools and leaves the literal as it is;
// the lookup happens in DetailText. The order of rows matters only between patterns with equally
// many characters of their own, where the earlier one wins.
const Pattern kPatterns[] = {
    {cw::kNoProfileWithPtz, QT_TRANSLATE_NOOP("DetailText", "нет профиля с PTZ")},
    {cw::kNoProfile, QT_TRANSLATE_NOOP("DetailText", "нет профиля %1")},
    {cw::kProfileHasNoPtz, QT_TRANSLATE_NOOP("DetailText", "у профиля %1 нет PTZ")},
    {cw::kNotCameraAddress, QT_TRANSLATE_NOOP("DetailText", "это не адрес камеры: «%1»")},
    {cw::kNoMediaService, QT_TRANSLATE_NOOP("DetailText", "нет службы медиа")},
    {cw::kNoPtzService, QT_TRANSLATE_NOOP("DetailText", "нет службы PTZ")},
    {cw::kCannotMoveContinuously,
     QT_TRANSLATE_NOOP("DetailText", "профиль %1 не умеет непрерывное движение")},
    {cw::kProfileInUse, QT_TRANSLATE_NOOP("DetailText", "профиль %1")},
    {cw::kTokenRefused,
     QT_TRANSLATE_NOOP("DetailText", "камера отвергла ключ и после новой сверки часов")},
    {cw::kNotStopped, QT_TRANSLATE_NOOP("DetailText", "не остановлена: %1")},
    {cw::kStillMovingAfterStop,
     QT_TRANSLATE_NOOP("DetailText",
                       "после остановки ещё двигалась: остановлена снова, затем другим способом")},
    {cw::kNoPreset, QT_TRANSLATE_NOOP("DetailText", "нет предустановки %1")},
    {cw::kNoPresetNumber, QT_TRANSLATE_NOOP("DetailText", "нет предустановки с номером %1")},
    {cw::kFault, QT_TRANSLATE_NOOP("DetailText", "ошибка")},
    {cw::kNoAnswerWithin, QT_TRANSLATE_NOOP("DetailText", "нет ответа за %1 мс")},
    {cw::kUserRefused,
     QT_TRANSLATE_NOOP("DetailText", "HTTP 401: камера не приняла пользователя и пароль")},
    {cw::kCertificateNotConfirmed,
     QT_TRANSLATE_NOOP("DetailText", "сертификат камеры не подтверждён")},
    {cw::kAnotherCertificate,
     QT_TRANSLATE_NOOP("DetailText", "камера показывает не тот сертификат, что был подтверждён")},
    {cw::kAnswered, QT_TRANSLATE_NOOP("DetailText", "ответила")},
    {cw::kUnreachable, QT_TRANSLATE_NOOP("DetailText", "недоступна")},
    {cw::kNoAnswerInTime, QT_TRANSLATE_NOOP("DetailText", "нет ответа вовремя")},
    {cw::kNotAuthorized, QT_TRANSLATE_NOOP("DetailText", "нет доступа")},
    {cw::kCertificateNotKnown, QT_TRANSLATE_NOOP("DetailText", "сертификат неизвестен")},
    {cw::kCertificateChanged, QT_TRANSLATE_NOOP("DetailText", "сертификат изменился")},
    {cw::kCancelled, QT_TRANSLATE_NOOP("DetailText", "отменено")},
    {cw::kConnectionRefused, QT_TRANSLATE_NOOP("DetailText", "в соединении отказано")},
    {cw::kConnectionClosed, QT_TRANSLATE_NOOP("DetailText", "камера закрыла соединение")},
    {cw::kHostNotFound, QT_TRANSLATE_NOOP("DetailText", "узел %1 не найден")},
    {cw::kConnectionTimedOut, QT_TRANSLATE_NOOP("DetailText", "время соединения истекло")},
    {cw::kTlsFailed, QT_TRANSLATE_NOOP("DetailText", "не удалось установить TLS-соединение")},
    {cw::kNetworkDown, QT_TRANSLATE_NOOP("DetailText", "сеть недоступна")},
    {cw::kProxyFailed, QT_TRANSLATE_NOOP("DetailText", "ошибка прокси-сервера")},
    {cw::kNetworkError, QT_TRANSLATE_NOOP("DetailText", "ошибка сети %1")},
    {cw::kTooLargeAnswer, QT_TRANSLATE_NOOP("DetailText", "больше допустимого")},
    {cw::kMoreThanBytes, QT_TRANSLATE_NOOP("DetailText", "больше %1 байт")},
    {cw::kNoNetworkModule, QT_TRANSLATE_NOOP("DetailText", "сетевой модуль не загружается (%1)")},
    {cw::kNoJpeg, QT_TRANSLATE_NOOP("DetailText", "ответ не JPEG")},
    {cw::kNoSnapshot, QT_TRANSLATE_NOOP("DetailText", "камера не даёт снимков: %1")},
    {cw::kSnapshotElsewhere, QT_TRANSLATE_NOOP("DetailText", "снимок на другом узле: %1")},
    {cw::kNotConnected, QT_TRANSLATE_NOOP("DetailText", "нет соединения")},
    {cw::kNotWellFormed, QT_TRANSLATE_NOOP("DetailText", "XML с ошибками")},
    {cw::kTooLarge, QT_TRANSLATE_NOOP("DetailText", "слишком большой документ")},
    {cw::kTooDeep, QT_TRANSLATE_NOOP("DetailText", "слишком глубокая вложенность элементов")},
    {cw::kTooManyElements, QT_TRANSLATE_NOOP("DetailText", "слишком много элементов")},
    {cw::kHasDtd, QT_TRANSLATE_NOOP("DetailText", "в документе есть DTD")},
    {cw::kEmptyDocument, QT_TRANSLATE_NOOP("DetailText", "пустой документ")},
    {cw::kNoPart, QT_TRANSLATE_NOOP("DetailText", "в ответе нет %1")},
    {cw::kNotValid, QT_TRANSLATE_NOOP("DetailText", "неверное значение %1: «%2»")},
    {cw::kNoEnvelope, QT_TRANSLATE_NOOP("DetailText", "нет конверта SOAP 1.2")},
    {cw::kNoBody, QT_TRANSLATE_NOOP("DetailText", "нет тела SOAP")},
    {cw::kUnexpectedBody, QT_TRANSLATE_NOOP("DetailText", "в теле ожидался %1")},
    {pw::kNoKeychainService, QT_TRANSLATE_NOOP("DetailText", "служба связки ключей не отвечает")},
    {pw::kKeychainDenied, QT_TRANSLATE_NOOP("DetailText", "связка ключей отказала в доступе")},
    {pw::kKeychainCannot, QT_TRANSLATE_NOOP("DetailText", "связка ключей не умеет хранить пароли")},
    {pw::kKeychainCannotDelete,
     QT_TRANSLATE_NOOP("DetailText", "связка ключей не смогла удалить пароль")},
    {pw::kKeychainSilent, QT_TRANSLATE_NOOP("DetailText", "связка ключей системы не ответила")},
    {pw::kNoKeychainInBuild, QT_TRANSLATE_NOOP("DetailText", "в этой сборке нет связки ключей")},
    {pw::kCredentialManagerRefused,
     QT_TRANSLATE_NOOP("DetailText", "диспетчер учётных данных Windows отказал (%1)")},
    {pw::kSystemError, QT_TRANSLATE_NOOP("DetailText", "ошибка %1")},
    {pw::kNoKeychainModule,
     QT_TRANSLATE_NOOP("DetailText", "модуль связки ключей не загружается (%1)")},
};

// A table row made ready for matching. The Russian text stays untranslated here, so a compiled row
// does not depend on the language in use.
struct Compiled {
    QRegularExpression english;
    const char* russian;
    qsizetype literalLength;  // the pattern's own characters, its placeholder left out
};

// "no preset %1" matches "no preset 7" whole, its value caught (and %2's).
QRegularExpression Matcher(const char* english) {
    QString expression = QRegularExpression::escape(QLatin1String(english));
    expression.replace(QLatin1String("\\%1"), QLatin1String("(.+)"));
    // Groups are numbered by their place in the text, so %1 has to stand before %2 in an English
    // pattern for the values to keep their numbers. The "+" asks for at least one character: an
    // empty value does not match.
    expression.replace(QLatin1String("\\%2"), QLatin1String("(.+)"));
    // A value in front is one part: "GetStatus: x is not valid" is the operation, then why.
    if (expression.startsWith(QLatin1String("(.+)")))
        expression.replace(0, 4, QLatin1String("((?:(?!: ).)+)"));
    // Anchored at both ends: a pattern found merely inside a longer detail must not replace the
    // whole of it.
    return QRegularExpression(QRegularExpression::anchoredPattern(expression));
}

const std::vector<Compiled>& Patterns() {
    // A static local is built on the first call, and its initialisation is thread-safe in C++. The
    // regular expressions are costly to build, and this is called several times for one nested
    // detail.
    static const std::vector<Compiled> compiled = [] {
        std::vector<Compiled> list;
        // The length leaves out two characters for each placeholder: "no preset %1" has 12
        // characters and counts 10, "no preset number %1" has 19 and counts 17.
        for (const Pattern& pattern : kPatterns)
            list.push_back({Matcher(pattern.english), pattern.russian,
                            QLatin1String(pattern.english).size() -
                                (QLatin1String(pattern.english).count(QLatin1String("%1")) +
                                 QLatin1String(pattern.english).count(QLatin1String("%2"))) *
                                    2});
        return list;
    }();
    return compiled;
}

}  // namespace

// Calls itself for the caught values and for the halves around a colon. This ends because each
// call gets a shorter string, which holds as long as every pattern has some characters of its own;
// a pattern of "%1" alone would match its own value forever.
QString DetailText(const QString& detail) {
    // Of the patterns that match, the one with the most words of its own: "no preset number 7"
    // is not preset "number 7".
    const Compiled* best = nullptr;
    QRegularExpressionMatch bestMatch;
    for (const Compiled& pattern : Patterns()) {
        QRegularExpressionMatch match = pattern.english.match(detail);
        if (!match.hasMatch()) continue;
        // For "no preset number 7" both preset patterns match, with 10 and 17 characters of their
        // own, and the second is kept. On a tie the earlier one stays.
        if (best != nullptr && pattern.literalLength <= best->literalLength) continue;
        best = &pattern;
        bestMatch = std::move(match);
    }
    if (best != nullptr) {
        // Looked up on each call, so a change of language shows in the next text. The values are
        // then translated too before they go in, so a reason nested inside a phrase does not stay
        // English.
        QString shown = QCoreApplication::translate("DetailText", best->russian);
        // Each value in turn takes the lowest placeholder left.
        for (int value = 1; value <= best->english.captureCount(); ++value)
            shown = shown.arg(DetailText(bestMatch.captured(value)));
        return shown;
    }
    // Reached when no pattern fits the whole. "GetStatus: no preset 7" splits into "GetStatus",
    // which stays, and "no preset 7", which is translated, giving "GetStatus: нет предустановки
    // 7".
    const qsizetype colon = detail.indexOf(QLatin1String(": "));
    // Nothing left to split: names of operations and a camera's own words come out unchanged.
    if (colon < 0) return detail;
    // The right half may hold further colons and is split again in its own call; the 2 skips the
    // colon and the space, which are put back between the halves.
    return DetailText(detail.left(colon)) + QLatin1String(": ") + DetailText(detail.mid(colon + 2));
}
