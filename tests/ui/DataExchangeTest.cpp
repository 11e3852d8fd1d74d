// Writing values into controls and reading them back, with the refusals of a read.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>
#include <memory>

#include "support/Recorders.h"
#include "ui/ConfigControls.h"
#include "ui/DataExchange.h"
#include "ui/DialogBuilder.h"
#include "ui/IpAddressEdit.h"
#include "ui/MainWindowControls.h"

using namespace ConfigControl;

namespace {
// Both ids are compile-time constants from the shared control tables. A change of numbering there
// reaches these tests without an edit here.
constexpr int kRate = kRateList;
constexpr int kGroup1 = kGroupFields[0];
// The whole record is compared, so the wording, the caption and the icon of the refusal must all
// match, not only the fact that a box appeared.
const RecordedBox kNotAnInteger{"Введите целое число.", "<app>", BoxIcon::Warning, ""};
}  // namespace

// Each test moves values between a local variable and a control of the configuration dialog, in
// the one direction its exchange was made for. A read is judged by three results: the exchange's
// ok(), the variable, and the boxes recorded in place of real ones.
class DataExchangeTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QDialog> dialog_;
    // This recorder outlives the single test, so init() has to empty it. A refusal left over from
    // one data row would otherwise be counted in the next.
    RecordingMessageBoxes boxes_;

    // Every call makes a new exchange with no refusal behind it. Tests that need the refusal to be
    // remembered keep one exchange in a variable and go on using it.
    DataExchange Exchange(ExchangeDirection direction) {
        return DataExchange(dialog_.get(), direction, boxes_);
    }
    QLineEdit* Edit(int id) { return Control<QLineEdit>(dialog_.get(), id); }

private slots:
    // Qt Test calls this before every test function and every data row. Assigning the new dialog
    // destroys the old one, so no control pointer may be kept from one test to the next.
    void init() {
        boxes_.Clear();
        dialog_ = std::make_unique<QDialog>();
        BuildDialog(dialog_.get(), DialogTemplateByNumber(162));
        dialog_->show();
    }

    // The value column counts only where accepted is true; the 0 in the refused rows is a filler
    // that integerRead() does not compare.
    void integerRead_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "12" << true << 12;
        QTest::newRow("trailing letters ignored") << "12abc" << true << 12;
        QTest::newRow("leading blanks, minus") << "  -5" << true << -5;
        QTest::newRow("plus") << "+7" << true << 7;
        // Reading stops at the blank behind the 9, so the 1 is dropped and does not make the text
        // a refusal.
        QTest::newRow("tab before") << "\t9 1" << true << 9;
        // Numbers beyond 32 bits are neither refused nor wrapped round: they become the nearest
        // end of the int range.
        QTest::newRow("above 32 bits") << "99999999999" << true << 2147483647;
        // The lowest int is written as a subtraction because 2147483648 does not fit an int before
        // the minus is applied to it.
        QTest::newRow("below 32 bits") << "-99999999999" << true << -2147483647 - 1;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("blank after sign") << "- 5" << false << 0;
        // The digit is character 65 here and goes unseen, so the text counts as holding no number.
        // In the next row it is character 64 and is still read.
        QTest::newRow("number after 64 blanks") << QString(64, ' ') + "5" << false << 0;
        QTest::newRow("number within 64") << QString(63, ' ') + "5" << true << 5;
    }

    void integerRead() {
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QFETCH(int, value);
        Edit(kComPort)->setText(text);
        // No row has 777 as its value, so a refused read that stored 0 or a part of the number
        // would show.
        int32_t stored = 777;
        DataExchange exchange = Exchange(ExchangeDirection::Read);
        exchange.Int(kComPort, stored);
        QCOMPARE(exchange.ok(), accepted);
        QCOMPARE(stored, accepted ? value : 777);
        // A refusal must raise exactly one box and an accepted read none.
        QCOMPARE(boxes_.Boxes().size(), accepted ? 0u : 1u);
    }

    // The refused control keeps the focus and nothing after it is stored.
    void readStopsAtTheFirstRefusedControl() {
        Edit(kComPort)->setText(QStringLiteral("3"));
        Edit(kIpPort)->setText(QStringLiteral("port"));
        Edit(kGroup1)->setText(QStringLiteral("1-4"));
        Control<QCheckBox>(dialog_.get(), kUseLan)->setChecked(true);
        // These start values differ from what the controls hold: 6000 against "port", 0 against a
        // ticked box, "old" against "1-4". A store made after the refusal would therefore be seen.
        int32_t comPort = 0, ipPort = 6000, useLan = 0;
        std::string group = "old";
        DataExchange exchange = Exchange(ExchangeDirection::Read);
        exchange.Int(kComPort, comPort);
        exchange.Int(kIpPort, ipPort);
        exchange.Check(kUseLan, useLan);
        exchange.Text(kGroup1, group, 32);
        // The refused field is asked for a second time on purpose. The exchange is already
        // stopped, so no second box may appear, and the list compared below holds just one.
        exchange.Int(kIpPort, ipPort);
        QVERIFY(!exchange.ok());
        QCOMPARE(comPort, 3);
        QCOMPARE(ipPort, 6000);
        QCOMPARE(useLan, 0);
        QCOMPARE(group, std::string("old"));
        QCOMPARE(boxes_.Boxes(), std::vector<RecordedBox>{kNotAnInteger});
        QCOMPARE(dialog_->focusWidget(), Edit(kIpPort));
    }

    void writingTheSameTextSignalsNoChange() {
        QLineEdit* field = Edit(kComPort);
        field->setText(QStringLiteral("3"));
        // The spy is attached after the field is filled, so the test's own setText is not counted.
        QSignalSpy changes(field, &QLineEdit::textChanged);
        int32_t port = 3;
        std::string group = "1,2";
        Edit(kGroup1)->setText(QStringLiteral("1,2"));
        QSignalSpy groupChanges(Edit(kGroup1), &QLineEdit::textChanged);
        Exchange(ExchangeDirection::Write).Int(kComPort, port);
        Exchange(ExchangeDirection::Write).Text(kGroup1, group, 32);
        QCOMPARE(changes.count(), 0);
        QCOMPARE(groupChanges.count(), 0);
        // A different value must give one signal. This also shows that the spy was listening while
        // the count stayed 0, and that a write does not clear the field first.
        port = -4;
        Exchange(ExchangeDirection::Write).Int(kComPort, port);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(field->text(), QStringLiteral("-4"));
    }

    void textLongerThanTheLimitIsRefused() {
        std::string group = "kept";
        QLineEdit* field = Edit(kGroup1);
        // The limit is inclusive: 32 characters are stored whole, while 33 are refused and not cut
        // to 32.
        field->setText(QString(32, 'x'));
        DataExchange accepted = Exchange(ExchangeDirection::Read);
        accepted.Text(kGroup1, group, 32);
        QVERIFY(accepted.ok());
        QCOMPARE(group, std::string(32, 'x'));

        field->setText(QString(33, 'y'));
        DataExchange refused = Exchange(ExchangeDirection::Read);
        refused.Text(kGroup1, group, 32);
        QVERIFY(!refused.ok());
        // The variable still holds the text of the earlier accepted read, so a refusal leaves no
        // part of the 33 characters behind.
        QCOMPARE(group, std::string(32, 'x'));
        QCOMPARE(boxes_.Texts(), std::vector<std::string>{"Введите не более 32 знаков."});
        QCOMPARE(dialog_->focusWidget(), field);
    }

    // The limit holds for typing only: a longer text written by the program stays whole.
    void writtenTextLimitsTyping() {
        QLineEdit* field = Edit(kGroup1);
        // With 30 characters written and a limit of 32, only the first two of the four typed keys
        // fit, which leaves ",2" at the end.
        std::string group(30, '1');
        Exchange(ExchangeDirection::Write).Text(kGroup1, group, 32);
        QTest::keyClicks(field, QStringLiteral(",2,3"));
        QCOMPARE(field->text(), QString::fromStdString(group) + ",2");

        // With 40 characters the field is already over its limit, so the typed 6 is turned away,
        // yet Backspace still works and gives 39.
        std::string longGroup(40, '5');
        Exchange(ExchangeDirection::Write).Text(kGroup1, longGroup, 32);
        QCOMPARE(field->text().size(), 40);
        QTest::keyClicks(field, QStringLiteral("6"));
        QCOMPARE(field->text().size(), 40);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text().size(), 39);
    }

    void comboIndex() {
        auto* rates = Control<QComboBox>(dialog_.get(), kRate);
        // The list has four entries, so 3 is the last valid index; 4 and -1 both end as no
        // selection, read back as -1. The pair with 0 comes last because the check after the loop
        // expects the first entry to be showing.
        for (const auto& [written, read] : {std::pair{2, 2}, {3, 3}, {4, -1}, {-1, -1}, {0, 0}}) {
            int32_t index = written;
            Exchange(ExchangeDirection::Write).ComboIndex(kRate, index);
            QCOMPARE(rates->currentIndex(), read);
            // 99 is no expected result, so the read has to store something even when nothing is
            // selected.
            int32_t back = 99;
            Exchange(ExchangeDirection::Read).ComboIndex(kRate, back);
            QCOMPARE(back, read);
        }
        QCOMPARE(rates->currentText(), QStringLiteral("2400"));
    }

    void checkBox() {
        auto* box = Control<QCheckBox>(dialog_.get(), kUseLan);
        // Only 1 ticks the box. A flag of 2 leaves it unticked and reads back as 0, so the number
        // written is not kept anywhere.
        for (const auto& [written, checked] :
             {std::pair{1, true}, {0, false}, {2, false}, {1, true}}) {
            int32_t flag = written;
            Exchange(ExchangeDirection::Write).Check(kUseLan, flag);
            QCOMPARE(box->isChecked(), checked);
            int32_t back = 99;
            Exchange(ExchangeDirection::Read).Check(kUseLan, back);
            QCOMPARE(back, checked ? 1 : 0);
        }
    }

    void addressRoundTrip() {
        // The mask has different bytes at its two ends, which fixes the order: part 0 shows the
        // highest byte, 255, and not the lowest, 0.
        uint32_t mask = 0xFFFFFF00u;
        Exchange(ExchangeDirection::Write).Address(kMask, mask);
        QCOMPARE(Control<IpAddressEdit>(dialog_.get(), kMask)->Part(0)->text(),
                 QStringLiteral("255"));
        uint32_t back = 0;
        Exchange(ExchangeDirection::Read).Address(kMask, back);
        QCOMPARE(back, 0xFFFFFF00u);
    }

    void sliderPosition() {
        // The slider belongs to the main window's template, so this test builds its own dialog and
        // cannot use Exchange(), which is tied to dialog_.
        QDialog main;
        BuildDialog(&main, DialogTemplateByNumber(193));
        int32_t position = 51;
        DataExchange(&main, ExchangeDirection::Write, boxes_)
            .Slider(MainWindowControl::kSpeedSlider, position);
        QCOMPARE(Control<QSlider>(&main, MainWindowControl::kSpeedSlider)->value(), 51);
        // The control is moved to 100 while the variable still holds 51, so the last check passes
        // only if the read really stores.
        Control<QSlider>(&main, MainWindowControl::kSpeedSlider)->setValue(100);
        DataExchange(&main, ExchangeDirection::Read, boxes_)
            .Slider(MainWindowControl::kSpeedSlider, position);
        QCOMPARE(position, 100);
    }
};

// The macro supplies main() with an application object. The moc output is included behind it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(DataExchangeTest)
#include "DataExchangeTest.moc"
