// The four-part address field: value in host order, typing with '.' between parts.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include "ui/IpAddressEdit.h"

// Drives a real IpAddressEdit with simulated key presses and reads back both the combined number
// and the text of the single parts. Part(0) holds the highest byte, so 0x01020304 shows as 1, 2,
// 3, 4. The first test sets values from code. The others need a shown, active dialog, because they
// follow the keyboard focus as it passes between the parts and to neighbouring controls.
class IpAddressEditTest : public QObject {
    Q_OBJECT

    // Types into whichever part has the focus, as the keyboard would.
    static void Type(const QString& keys) {
        // The focus widget is looked up again for every key, since a '.' or a third digit may have
        // moved the focus to the next part.
        for (QChar key : keys) QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
    }

private slots:
    void roundTrip_data() {
        QTest::addColumn<uint>("address");
        QTest::addColumn<QStringList>("parts");
        // The u suffix matters: QTest stops when the type streamed into a row differs from the
        // column's, here uint.
        QTest::newRow("loopback") << 0x7F000001u << QStringList{"127", "0", "0", "1"};
        QTest::newRow("mask") << 0xFFFFFF00u << QStringList{"255", "255", "255", "0"};
        QTest::newRow("zero") << 0u << QStringList{"0", "0", "0", "0"};
        QTest::newRow("each byte") << 0x01020304u << QStringList{"1", "2", "3", "4"};
    }

    void roundTrip() {
        QFETCH(uint, address);
        QFETCH(QStringList, parts);
        IpAddressEdit field;
        field.SetAddress(address);
        for (int i = 0; i < 4; ++i) QCOMPARE(field.Part(i)->text(), parts.at(i));
        QCOMPARE(field.Address(), address);
    }

    void typingMovesThroughTheParts() {
        QDialog dialog;
        auto* field = new IpAddressEdit(&dialog);
        field->setGeometry(0, 0, 160, 24);
        dialog.show();
        // QApplication::focusWidget() is null until one of the program's windows is active, so
        // nothing may be typed before this.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        field->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), field->Part(0));
        QSignalSpy changes(field, &IpAddressEdit::addressChanged);

        Type(QStringLiteral("10.0.x.7"));  // the letter is not taken; '.' on an empty part neither
        // 10 and 0 fill the first two parts. In the empty third part 'x' and '.' are ignored, so 7
        // lands there: 10.0.7.0.
        QCOMPARE(field->Address(), 0x0A000700u);
        QCOMPARE(QApplication::focusWidget(), field->Part(2));
        Type(QStringLiteral(".3"));
        QCOMPARE(field->Address(), 0x0A000703u);
        QVERIFY(changes.count() >= 4);

        // A third digit moves on; a part above 255 becomes 255.
        field->SetAddress(0);
        field->Part(0)->setFocus();
        field->Part(0)->selectAll();
        Type(QStringLiteral("1929"));
        // 192 fills the first part and moves on by itself, so the 9 goes to the second: 192.9.0.0.
        QCOMPARE(field->Address(), 0xC0090000u);
        field->Part(3)->setFocus();
        field->Part(3)->selectAll();
        Type(QStringLiteral("300"));
        QCOMPARE(field->Part(3)->text(), QStringLiteral("255"));
    }

    // Tab leaves the field as a whole instead of stepping through its parts.
    void tabPassesTheFieldAsOneControl() {
        QDialog dialog;
        // Qt's default tab order follows the order of creation, so the three controls must be made
        // in this sequence.
        auto* before = new QLineEdit(&dialog);
        auto* field = new IpAddressEdit(&dialog);
        auto* after = new QLineEdit(&dialog);
        field->setGeometry(0, 30, 160, 24);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), field->Part(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), field->Part(0));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), before);
    }
};

QTEST_MAIN(IpAddressEditTest)
#include "IpAddressEditTest.moc"
