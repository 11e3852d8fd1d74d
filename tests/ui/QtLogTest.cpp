// The log's lines land in Qt's logging categories, where QT_LOGGING_RULES can silence them.
#include <QLoggingCategory>
#include <QtTest>
#include <string>
#include <vector>

#include "platform/qt/QtLog.h"

namespace {
// Holds its own copies of a message and its category, so both can be compared after the handler
// has returned.
struct Captured {
    QtMsgType type;
    QString category;
    QString message;
};

// Global because a Qt message handler is a plain function and carries no state of its own. It
// outlives CapturedMessages, so the tests can read it after the capturing block has ended.
std::vector<Captured> gCaptured;

void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    gCaptured.push_back({type, QString::fromUtf8(context.category), message});
}

// Captures the messages logged during its life.
class CapturedMessages {
public:
    // The handler is swapped first, then whatever an earlier test captured is dropped. While
    // capturing, messages are not passed on to the previous handler.
    CapturedMessages() : previous_(qInstallMessageHandler(Capture)) { gCaptured.clear(); }
    ~CapturedMessages() { qInstallMessageHandler(previous_); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

private:
    QtMessageHandler previous_;
};
}  // namespace

class QtLogTest : public QObject {
    Q_OBJECT

private slots:
    // Filter rules hold for the whole process, so a rule set by one test would silence warnings in
    // the next. Qt Test calls this after every test function, failed ones included.
    void cleanup() { QLoggingCategory::setFilterRules(QString()); }

    void eachAreaWarnsInItsCategory() {
        QtLog log;
        {
            CapturedMessages captured;
            log.Warn(LogArea::Serial, "cannot open /dev/ttyUSB0 (COM5): Permission denied");
            log.Warn(LogArea::Net, "cannot listen on UDP port 6000: bind: Address already in use");
        }
        // The count comes first: a failed QCOMPARE leaves the function, so the indexing below
        // never runs past the end.
        QCOMPARE(gCaptured.size(), size_t{2});
        QCOMPARE(gCaptured[0].type, QtWarningMsg);
        QCOMPARE(gCaptured[0].category, QStringLiteral("dravent.serial"));
        QCOMPARE(gCaptured[0].message,
                 QStringLiteral("cannot open /dev/ttyUSB0 (COM5): Permission denied"));
        QCOMPARE(gCaptured[1].type, QtWarningMsg);
        QCOMPARE(gCaptured[1].category, QStringLiteral("dravent.net"));
        QCOMPARE(gCaptured[1].message,
                 QStringLiteral("cannot listen on UDP port 6000: bind: Address already in use"));
    }

    void loggingRulesSilenceOneCategory() {
        // Turns off only the warning level of one category; the serial warning below must still
        // come through.
        QLoggingCategory::setFilterRules(QStringLiteral("dravent.net.warning=false"));
        QtLog log;
        {
            CapturedMessages captured;
            log.Warn(LogArea::Net, "silenced");
            log.Warn(LogArea::Serial, "Ошибка: kept");
        }
        QCOMPARE(gCaptured.size(), size_t{1});
        QCOMPARE(gCaptured[0].category, QStringLiteral("dravent.serial"));
        QCOMPARE(gCaptured[0].message, QStringLiteral("Ошибка: kept"));
    }
};

QTEST_MAIN(QtLogTest)
#include "QtLogTest.moc"
