// The IP cameras' and the password stores' details as the operator reads them: every one of the
// program's English patterns has its Russian text, values and the parts of "what: why" are
// kept, and a text of someone else's stays as it came.
#include <QRegularExpression>
#include <QTest>

#include "ipcam/PasswordWords.h"
#include "onvif/ReplyWords.h"
#include "onvif/client/DetailWords.h"
#include "ui/onvif/DetailTexts.h"

namespace {
// Checks DetailText, which turns an English detail into the text shown, from two sides. The first
// test runs over three lists of the program's patterns, so a pattern added to one of them without
// a translation fails with no change here. The second compares whole texts that mix patterns,
// values and foreign words. HasLatinWord serves the first: it looks for three or more lower-case
// Latin letters standing as a word, so names such as HTTP or GetStatus do not count as
// untranslated.
bool HasLatinWord(const QString& text) {
    static const QRegularExpression word(QStringLiteral("\\b[a-z]{3,}\\b"));
    return word.match(text).hasMatch();
}
}  // namespace

class DetailTextsTest : public QObject {
    Q_OBJECT

private slots:
    // Filled in with a value, each pattern reads in Russian with the value in it.
    void everyPatternIsShownInRussian() {
        QStringList patterns;
        for (const char* pattern : onvif::words::kAll) patterns << QLatin1String(pattern);
        for (const char* pattern : onvif::words::kReplyAll) patterns << QLatin1String(pattern);
        for (const char* pattern : ipcam::words::kAll) patterns << QLatin1String(pattern);
        for (const QString& pattern : patterns) {
            QString english = pattern;
            // QString::arg fills the lowest marker left, so %1 goes before %2. The values are
            // digits, which HasLatinWord cannot take for an English word.
            if (english.contains(QLatin1String("%1"))) english = english.arg(QStringLiteral("42"));
            if (english.contains(QLatin1String("%2"))) english = english.arg(QStringLiteral("43"));
            const QString shown = DetailText(english);
            // The letter ё lies outside the range а-я in Unicode and has to be listed by itself.
            QVERIFY2(shown.contains(QRegularExpression(QStringLiteral("[а-яё]"))),
                     qPrintable(english + QStringLiteral(" -> ") + shown));
            QVERIFY2(!HasLatinWord(shown), qPrintable(english + QStringLiteral(" -> ") + shown));
            if (pattern.contains(QLatin1String("%1")))
                QVERIFY2(shown.contains(QLatin1String("42")), qPrintable(shown));
        }
    }

    void detailsAsShown_data() {
        QTest::addColumn<QString>("detail");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a value") << "no preset 7"
                                 << "нет предустановки 7";
        QTest::newRow("a pattern inside a pattern") << "not stopped: no answer in time"
                                                    << "не остановлена: нет ответа вовремя";
        // The operation's name before the colon is kept and the rest is translated by itself, with
        // the value main left as it came.
        QTest::newRow("an operation, then why") << "GetProfiles: no profile main"
                                                << "GetProfiles: нет профиля main";
        QTest::newRow("the transport's error, then the network's")
            << "unreachable: connection refused"
            << "недоступна: в соединении отказано";
        QTest::newRow("the keychain's trouble") << "the system's keychain did not answer"
                                                << "связка ключей системы не ответила";
        QTest::newRow("a system's own text stays")
            << "the Windows Credential Manager refused (Отказано в доступе.)"
            << "диспетчер учётных данных Windows отказал (Отказано в доступе.)";
        QTest::newRow("a camera's own fault reason stays") << "GetStatus: Sender not Authorized"
                                                           << "GetStatus: Sender not Authorized";
        // The reason begins with "no", as "no preset 7" does, yet has to come back untouched. A
        // match on the beginning alone would give a text half in each language.
        QTest::newRow("a camera's own reason that begins like ours stays")
            << "HTTP 500: no such profile"
            << "HTTP 500: no such profile";
        // Both values are kept, while the straight quotes round the second become «».
        QTest::newRow("two values") << "GetStatus: PanTilt position is not valid: \"x\""
                                    << "GetStatus: неверное значение PanTilt position: «x»";
        QTest::newRow("nothing") << ""
                                 << "";
    }

    void detailsAsShown() {
        QFETCH(QString, detail);
        QFETCH(QString, shown);
        QCOMPARE(DetailText(detail), shown);
    }
};

QTEST_MAIN(DetailTextsTest)
#include "DetailTextsTest.moc"
