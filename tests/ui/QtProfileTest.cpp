// The profile in QSettings, kept in a temporary directory so the real one is never touched.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "platform/qt/QtProfile.h"

// The tests share one temporary directory but not its contents: init() removes the INI file before
// each of them. Tests of the explicit store pass IniPath(), while those of the native store use
// the default constructor and depend on the paths set in initTestCase().
class QtProfileTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString IniPath() const { return dir_.filePath(QStringLiteral("profile.ini")); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        // QSettings looks up these paths when an object is created, so they must be redirected
        // before the first profile exists. Only the user scope is moved here; the test that needs
        // the system scope redirects it itself.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }

    // Runs before each test function and each data row, so a BaudRate stored by one row cannot be
    // read by the next. Removing a file that is not there just returns false, which is ignored.
    void init() { QFile::remove(IniPath()); }

    void absentValuesGiveTheDefault() {
        QtProfile profile(IniPath());
        QCOMPARE(profile.GetInt("Settings", "IPPort", 6000), 6000);
        QCOMPARE(profile.GetText("Settings", "StringNum", "1-64"), std::string("1-64"));
    }

    // Values survive into a fresh profile on the same store, each under its section.
    void writtenValuesReadBack() {
        {
            QtProfile profile(IniPath());
            profile.WriteInt("Settings", "BaudRate", 9600);
            profile.WriteInt("Settings", "Left", -12);
            profile.WriteText("Settings", "StringNum2", "3,5,7-10");
            profile.WriteText("Settings", "IPAddress", "127.0.0.2");
            profile.WriteText("Ports", "COM5", "/dev/ttyUSB0");
            profile.WriteText("Settings", "Note", "Прозрачность");
            QVERIFY(profile.WritesStored());
        }
        QtProfile profile(IniPath());
        QCOMPARE(profile.GetInt("Settings", "BaudRate", 0), 9600);
        QCOMPARE(profile.GetInt("Settings", "Left", 0), -12);
        QCOMPARE(profile.GetText("Settings", "StringNum2", ""), std::string("3,5,7-10"));
        QCOMPARE(profile.GetText("Settings", "IPAddress", ""), std::string("127.0.0.2"));
        QCOMPARE(profile.GetText("Ports", "COM5", ""), std::string("/dev/ttyUSB0"));
        // COM5 was written under Ports only, so the same key under Settings must give the
        // fallback.
        QCOMPARE(profile.GetText("Settings", "COM5", "none"), std::string("none"));
        QCOMPARE(profile.GetText("Settings", "Note", ""), std::string("Прозрачность"));
    }

    // The reading test passes 5 as its default, so a row that expects 5 is one whose text must be
    // refused. 99999999999 is all digits but lies above 2147483647, the largest 32-bit int, and
    // must be refused rather than cut down.
    void integerReadsTakeOnlyIntegers_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("integer text") << "57600" << 57600;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("letters") << "fast" << 5;
        QTest::newRow("number then letters") << "12abc" << 5;
        QTest::newRow("empty") << "" << 5;
        QTest::newRow("beyond 32 bits") << "99999999999" << 5;
    }

    void integerReadsTakeOnlyIntegers() {
        QFETCH(QString, stored);
        QFETCH(int, read);
        QtProfile profile(IniPath());
        // Stored as text, so the conversion to a number happens in GetInt and bad input can get
        // that far.
        profile.WriteText("Settings", "BaudRate", stored.toStdString());
        QCOMPARE(profile.GetInt("Settings", "BaudRate", 5), read);
    }

    // A list of groups typed into the file by hand, without quotes, is still one text.
    void handWrittenGroupListReadsAsText() {
        QFile file(IniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        // QSettings splits an unquoted INI value at its commas, so this one loads as the list "3",
        // "5", "7-10" and not as a string. GetText has to give back the joined text.
        file.write("[Settings]\nStringNum=3,5,7-10\n");
        // Closing flushes the buffered text to disk before the profile opens the same file.
        file.close();
        QtProfile profile(IniPath());
        QCOMPARE(profile.GetText("Settings", "StringNum", ""), std::string("3,5,7-10"));
    }

    // The native profile lives under the organisation, named after the application.
    void nativeProfileIsKelmoraApplication() {
        QtProfile profile;
        profile.WriteInt("Settings", "Hue", 200);
        QVERIFY(profile.WritesStored());
        // On Unix the native format is a .conf file in a folder named after the organisation, here
        // below the directory set in initTestCase().
        const QString expected = dir_.filePath(
            QStringLiteral("Kelmora/%1.conf").arg(QCoreApplication::applicationName()));
        QVERIFY2(QFile::exists(expected), qPrintable(expected));
        QCOMPARE(QtProfile().GetInt("Settings", "Hue", 0), 200);
    }

    void unwritableStoreIsNoticed() {
        QtProfile profile(dir_.filePath(QStringLiteral("missing/dir/profile.ini")));
        // A plain file named "missing" takes the place of the directory, so the path below it
        // cannot be created, whatever rights the user running the test has. Anything already there
        // under that name is removed first.
        QFile::remove(dir_.filePath(QStringLiteral("missing")));
        QVERIFY(QFile(dir_.filePath(QStringLiteral("missing"))).open(QIODevice::WriteOnly));
        profile.WriteInt("Settings", "Hue", 1);
        QVERIFY(!profile.WritesStored());
    }

    // The machine's profile is the system-wide one, apart from the user's.
    void theMachinesProfileIsNotTheUsers() {
        QTemporaryDir machine;
        QVERIFY(machine.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, machine.path());
        // The temporary QSettings is destroyed at the end of the statement, which writes its value
        // out before any profile reads it.
        QSettings(QSettings::NativeFormat, QSettings::SystemScope, QStringLiteral("Kelmora"),
                  QCoreApplication::applicationName())
            .setValue(QStringLiteral("Onvif/PlainPasswords"), 1);
        QtProfile().WriteInt("Onvif", "PlainPasswords", 0);
        // Each fallback differs from the value expected: 1 against a default of 0 here, 0 against
        // a default of 5 below. Neither check can pass on a value that was not found.
        QCOMPARE(QtProfile::OfThisMachine()->GetInt("Onvif", "PlainPasswords", 0), 1);
        QCOMPARE(QtProfile().GetInt("Onvif", "PlainPasswords", 5), 0);
    }
};

QTEST_MAIN(QtProfileTest)
#include "QtProfileTest.moc"
