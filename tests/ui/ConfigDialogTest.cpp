// The configuration dialog over a rig: what it shows, what each handler stores in the settings,
// what "Сохранить" writes to the profile and the map, and what every way of leaving keeps.
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <utility>

#include "app/SettingsStore.h"
#include "support/PanelRig.h"
#include "ui/ConfigControls.h"
#include "ui/ConfigDialog.h"
#include "ui/DialogBuilder.h"
#include "ui/IpAddressEdit.h"
#include "ui/WindowContexts.h"

using namespace ConfigControl;

namespace {
constexpr int kRate = ConfigControl::kRateList;
constexpr int kEndpoint3 = kEndpointFields[2];
constexpr int kGroup2 = kGroupFields[1];
const std::string kNotAnInteger = "Введите целое число.";

enum class RateAction { ArrowDown, ListClick, TextTyped };
enum class Leave { CancelButton, Escape, CloseBox };
// One edit of each kind of value the dialog holds.
enum class Edit { RateChosen, ComPortTyped, Protocol, Flags, Address, Group };
const std::pair<Edit, const char*> kEdits[] = {{Edit::RateChosen, "rate chosen from the list"},
                                               {Edit::ComPortTyped, "COM port typed"},
                                               {Edit::Protocol, "protocol"},
                                               {Edit::Flags, "both flags"},
                                               {Edit::Address, "an address"},
                                               {Edit::Group, "a group string"}};
const std::pair<Leave, const char*> kLeaves[] = {
    {Leave::CancelButton, "Отмена"}, {Leave::Escape, "Escape"}, {Leave::CloseBox, "close box"}};

// Gives the address as a host-order number, the form IpAddressEdit::Address() returns. In this
// form adding 1 raises the last octet, which network order would not do on a little-endian
// machine.
uint32_t Host(const char* dotted) { return NetToHost32(InetAddr(dotted)); }
}  // namespace

// The enums travel through addColumn and QFETCH as QVariant values, which needs them known to Qt's
// meta-type system. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(RateAction)
Q_DECLARE_METATYPE(Leave)
Q_DECLARE_METATYPE(Edit)

class ConfigDialogTest : public QObject {
    Q_OBJECT
    std::unique_ptr<PanelRig> rig_;
    // Declared after rig_, so it is also destroyed first: the dialog works on the rig's settings
    // and must not outlive them.
    std::unique_ptr<config> dialog_;

    // A dialog over the rig as it is now, shown.
    config* Open() {
        // The new dialog is built before the assignment destroys the previous one. A test that
        // opens twice therefore has to end the first dialog beforehand, and control pointers taken
        // from it are dangling afterwards.
        dialog_ = std::make_unique<config>(ConfigContextOf(*rig_), nullptr);
        dialog_->show();
        return dialog_.get();
    }
    // Finds a control by its id in the current dialog. A missing control or one of another type
    // aborts the whole run through qFatal, so callers use the result without a null check.
    template <class T>
    T* Get(int id) {
        T* control = Control<T>(dialog_.get(), id);
        if (!control) qFatal("control %d missing", id);
        return control;
    }
    void Click(int id) { QTest::mouseClick(Get<QPushButton>(id), Qt::LeftButton); }
    // Appends to a field as the keyboard does, one keystroke at a time.
    void Type(int id, const QString& keys) {
        auto* edit = Get<QLineEdit>(id);
        // Moves the cursor to the end and drops any selection, so the keys are added and do not
        // replace the text: "2" typed into the port field showing "1" gives "12".
        edit->end(false);
        QTest::keyClicks(edit, keys);
    }
    // Chooses an item with the mouse, as an operator would; index counts from 0, with 2400 at 0
    // and 57600 at 3. The popup must be on screen before the item's rectangle is used. A failed
    // QVERIFY here leaves only this helper, and the calling test runs on.
    void ClickRateItem(int index) {
        auto* rates = Get<QComboBox>(kRate);
        rates->showPopup();
        QAbstractItemView* list = rates->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(index, 0));
        // visualRect() answers in viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    }
    // A QDialog that has not ended yet already has the result Rejected, so the result alone cannot
    // tell an open dialog from a cancelled one. The visibility check makes that distinction.
    void ExpectStillOpen() {
        QVERIFY(dialog_->isVisible());
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));  // nothing ended it yet
    }
    void LeaveBy(Leave leave) {
        switch (leave) {
            case Leave::CancelButton: Click(kCancel); break;
            // The key goes to a line edit on purpose: the field does not use Escape, and the event
            // travels up to the dialog, which rejects.
            case Leave::Escape: QTest::keyClick(Get<QLineEdit>(kGroup2), Qt::Key_Escape); break;
            case Leave::CloseBox: dialog_->close(); break;
        }
    }
    // Changes one value in its control and lets the dialog store it: the rate and the COM port
    // store themselves, the others are stored by choosing the rate that is shown once more.
    void MakeEdit(Edit edit) {
        auto* rates = Get<QComboBox>(kRate);
        switch (edit) {
            // Item 3 is 57600. Choosing it stores by itself, so the closing click below is
            // skipped.
            case Edit::RateChosen: ClickRateItem(3); return;
            case Edit::ComPortTyped: Type(kComPort, "2"); return;
            case Edit::Protocol: Get<QComboBox>(kProtocolList)->setCurrentIndex(1); break;
            case Edit::Flags:
                // With the rig's defaults this turns the LAN flag off and the COM flag on, so both
                // values differ from those at opening.
                Get<QCheckBox>(kUseLan)->click();
                Get<QCheckBox>(kUseCom)->click();
                break;
            case Edit::Address: Get<IpAddressEdit>(kEndpoint3)->Part(3)->setText("33"); break;
            case Edit::Group: Get<QLineEdit>(kGroup2)->setText("9"); break;
        }
        // Clicking the item already shown leaves the list's text as it was, yet makes the dialog
        // store all its controls, including the one just edited.
        ClickRateItem(rates->currentIndex());
    }
    // Every control's value as the operator sees it.
    QStringList Shown() {
        // Addresses and check boxes are turned into numbers so that one list comparison covers the
        // whole dialog. A new control has to be added here too, or the tests for leaving and
        // saving will not notice its value.
        QStringList shown{Get<QComboBox>(kRate)->currentText(),
                          Get<QLineEdit>(kComPort)->text(),
                          Get<QComboBox>(kProtocolList)->currentText(),
                          Get<QLineEdit>(kIpPort)->text(),
                          QString::number(Get<IpAddressEdit>(kMask)->Address()),
                          QString::number(Get<QCheckBox>(kUseLan)->isChecked()),
                          QString::number(Get<QCheckBox>(kUseCom)->isChecked())};
        for (int n = 0; n < kEndpointCount; ++n) {
            shown << QString::number(Get<IpAddressEdit>(kEndpointFields[n])->Address());
            shown << Get<QLineEdit>(kGroupFields[n])->text();
        }
        return shown;
    }

private slots:
    void init() { rig_ = std::make_unique<PanelRig>(); }
    // The dialog goes first because it refers to the rig's settings, profile and message boxes.
    void cleanup() {
        dialog_.reset();
        rig_.reset();
    }

    void openingShowsEverySettingInItsControl() {
        AppSettings& s = rig_->settings;
        s.ComPort = 3;
        // The list position comes from baudClass and not from BaudRate: class 2 is the third item,
        // 9600.
        s.baudClass = 2;
        s.IPPort = 6100;
        s.IPMask = InetAddr("255.255.0.0");
        for (int n = 0; n < kEndpointCount; ++n) {
            s.IPAddress[n] = HostToNet32(Host("127.0.0.10") + uint32_t(n));
            s.StringNum[n] = "g" + std::to_string(n + 1);
        }
        Open();

        QCOMPARE(dialog_->windowTitle(), QString("Конфигурация"));
        QVERIFY(dialog_->isModal());
        // The dialog's own focusWidget() names the child that has the focus within it, even when
        // the window system has not made the window active.
        QCOMPARE(dialog_->focusWidget(), Get<QPushButton>(kSave));
        // The first write is not a change of the COM port: no read ran into half-filled controls.
        QVERIFY(rig_->boxes.Texts().empty());
        QCOMPARE(Get<QLineEdit>(kComPort)->text(), QString("3"));
        QCOMPARE(Get<QComboBox>(kRate)->currentText(), QString("9600"));
        QCOMPARE(Get<QComboBox>(kProtocolList)->currentText(), QString("Pelco D"));
        QCOMPARE(Get<QLineEdit>(kIpPort)->text(), QString("6100"));
        QCOMPARE(Get<IpAddressEdit>(kMask)->Address(), Host("255.255.0.0"));
        QVERIFY(Get<QCheckBox>(kUseLan)->isChecked());
        QVERIFY(!Get<QCheckBox>(kUseCom)->isChecked());
        // Row by row: endpoint N's address and its group field.
        for (int n = 0; n < kEndpointCount; ++n) {
            QCOMPARE(Get<IpAddressEdit>(kEndpointFields[n])->Address(),
                     Host("127.0.0.10") + uint32_t(n));
            QCOMPARE(Get<QLineEdit>(kGroupFields[n])->text(), QString("g%1").arg(n + 1));
        }
    }

    void flagOutside0To2IsClearedBeforeItIsShown_data() {
        // The column "kept" is what the live settings hold while the dialog is open. Only 1 checks
        // the box; 2 survives unchecked, while 3 and -1 become 0.
        QTest::addColumn<int>("flag");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("kept");
        QTest::newRow("1") << 1 << true << 1;
        QTest::newRow("0") << 0 << false << 0;
        QTest::newRow("2 kept, not checked") << 2 << false << 2;
        QTest::newRow("3") << 3 << false << 0;
        QTest::newRow("-1") << -1 << false << 0;
    }
    void flagOutside0To2IsClearedBeforeItIsShown() {
        QFETCH(int, flag);
        QFETCH(bool, checked);
        QFETCH(int, kept);
        // Both flags get the same value, so each row checks the rule for LAN and COM alike.
        rig_->settings.FlagLan = flag;
        rig_->settings.FlagCom = flag;
        Open();
        QCOMPARE(Get<QCheckBox>(kUseLan)->isChecked(), checked);
        QCOMPARE(Get<QCheckBox>(kUseCom)->isChecked(), checked);
        QCOMPARE(rig_->settings.FlagLan, kept);
        QCOMPARE(rig_->settings.FlagCom, kept);

        // Clearing it was the dialog's change: leaving puts the flag back as it was.
        Click(kCancel);
        QCOMPARE(rig_->settings.FlagLan, flag);
        QCOMPARE(rig_->settings.FlagCom, flag);
    }

    // A profile with a short address form, read the way start-up reads it.
    void savingWithoutEditsWritesTheSameValuesAndMap() {
        MemoryProfile& profile = rig_->profile;
        for (int n = 1; n <= kEndpointCount; ++n)
            profile.WriteText("Settings", NumberedName("IPAddress", n),
                              "127.0.0." + std::to_string(n));
        // Replaces the full form the loop has just written, so it must come after it. In the short
        // form the last number fills the remaining three bytes: "127.3" is 127.0.0.3.
        profile.WriteText("Settings", "IPAddress3", "127.3");
        profile.WriteText("Settings", "StringNum2", "3,5-7");
        profile.WriteInt("Settings", "BaudRate", 9600);
        profile.WriteInt("Settings", "ComPort", 4);
        profile.WriteInt("Settings", "FlagCom", 1);
        QVERIFY(LoadSettings(rig_->settings, profile));
        BuildDeviceIpMap(rig_->map, rig_->settings);
        // These are copies, not references: the save rebuilds the map and writes the addresses,
        // and the checks below need the state before it.
        const auto mapBefore = rig_->map.entries;
        const auto addressesBefore = rig_->settings.IPAddress;
        auto expected = profile.Values();
        // The one text that may differ after the save: the address was held as a number, so it is
        // written back in its full dotted form.
        expected["Settings/IPAddress3"] = std::string("127.0.0.3");
        // Drops the writes made by the preparation above, so the log compared below holds just
        // those of the dialog.
        profile.ClearWriteLog();

        Open();
        Click(kSave);

        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QVERIFY(!dialog_->isVisible());
        QVERIFY(profile.Values() == expected);
        // The write order is part of the expectation: mask, port, addresses, group strings, then
        // rate, protocol, COM port and flags. The first name of each numbered series carries no
        // number.
        const std::vector<std::string> order = {
            "Settings/IPMask",     "Settings/IPPort",     "Settings/IPAddress",
            "Settings/IPAddress2", "Settings/IPAddress3", "Settings/IPAddress4",
            "Settings/IPAddress5", "Settings/IPAddress6", "Settings/IPAddress7",
            "Settings/IPAddress8", "Settings/StringNum",  "Settings/StringNum2",
            "Settings/StringNum3", "Settings/StringNum4", "Settings/StringNum5",
            "Settings/StringNum6", "Settings/StringNum7", "Settings/StringNum8",
            "Settings/BaudRate",   "Settings/Protocol",   "Settings/ComPort",
            "Settings/FlagCom",    "Settings/FlagLan"};
        QVERIFY(profile.WriteLog() == order);
        QVERIFY(rig_->settings.IPAddress == addressesBefore);
        QVERIFY(rig_->map.entries == mapBefore);
        QCOMPARE(rig_->settings.BaudRate, 9600);
    }

    void saveConvertsTheEditsAndRebuildsTheMap() {
        Open();
        // The second row's group was empty, so it now reads "5" and device 5 should map to the
        // second endpoint.
        Type(kGroup2, "5");
        Get<IpAddressEdit>(kEndpointFields[1])->Part(3)->setText("22");
        Get<IpAddressEdit>(kMask)->Part(3)->setText("128");
        Get<QLineEdit>(kIpPort)->setText("6001");
        Get<QCheckBox>(kUseLan)->click();  // both links now off
        Click(kSave);

        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        const AppSettings& s = rig_->settings;
        // The control holds host order and the settings network order, so this also checks the
        // conversion made by the save.
        QCOMPARE(s.IPAddress[1], LoopbackEndpoint(22));
        QCOMPARE(s.IPMask, InetAddr("255.255.255.128"));
        QCOMPARE(s.IPPort, 6001);
        QCOMPARE(rig_->map[5], LoopbackEndpoint(22));
        // Device 4 still leads to the first endpoint: rebuilding the map keeps the rows that were
        // not edited.
        QCOMPARE(rig_->map[4], LoopbackEndpoint(1));
        const auto& saved = rig_->profile.Values();
        // Profile values carry a type: addresses and groups are compared as text, the port and the
        // flags as integers.
        QVERIFY(saved.at("Settings/IPAddress2") == MemoryProfile::Value(std::string("127.0.0.22")));
        QVERIFY(saved.at("Settings/StringNum2") == MemoryProfile::Value(std::string("5")));
        QVERIFY(saved.at("Settings/IPPort") == MemoryProfile::Value(6001));
        QVERIFY(saved.at("Settings/FlagLan") == MemoryProfile::Value(0));
        QVERIFY(saved.at("Settings/FlagCom") == MemoryProfile::Value(0));
    }

    void enterSaves() {
        Open();
        Type(kGroup2, "9");
        QTest::keyClick(Get<QLineEdit>(kGroup2), Qt::Key_Return);
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        // The typed group has reached the map as well, so Enter in a field runs the complete save
        // and does not merely close the dialog.
        QCOMPARE(rig_->map[9], LoopbackEndpoint(2));
    }

    void clearingTheComPortIsRefusedAtOnce() {
        Open();
        auto* com = Get<QLineEdit>(kComPort);
        // Selecting first empties the field with a single keystroke, so exactly one refusal is
        // expected.
        com->selectAll();
        QTest::keyClick(com, Qt::Key_Backspace);
        QCOMPARE(rig_->boxes.Texts(), std::vector<std::string>{kNotAnInteger});
        QCOMPARE(dialog_->focusWidget(), com);
        // The refused text changed nothing: the port keeps the rig's value 1.
        QCOMPARE(rig_->settings.ComPort, 1);

        // Each keystroke stores every control: the field and the others around it.
        rig_->boxes.Clear();
        // setText alone stores nothing here; "7" reaches the settings through the COM-port
        // keystroke that follows. The boxes were cleared first, so the check below sees only new
        // messages.
        Get<QLineEdit>(kGroup2)->setText("7");
        QTest::keyClicks(com, "3");
        QVERIFY(rig_->boxes.Texts().empty());
        QCOMPARE(rig_->settings.ComPort, 3);
        QCOMPARE(rig_->settings.StringNum[1], std::string("7"));
        ExpectStillOpen();
    }

    void refusedControlStopsTheSave_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("IP port not a number")
            << kIpPort << "abc" << QString::fromStdString(kNotAnInteger);
        // 33 is the first length refused; a32CharacterGroupIsSaved covers the longest one
        // accepted.
        QTest::newRow("group of 33 characters")
            << kGroup2 << QString(33, '1') << "Введите не более 32 знаков.";
    }
    void refusedControlStopsTheSave() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        const auto mapBefore = rig_->map.entries;
        Open();
        // A valid edit made beside the refused one. It must not reach the live settings, which
        // shows that the save is all or nothing: the third address stays 127.0.0.3.
        Get<IpAddressEdit>(kEndpoint3)->Part(3)->setText("33");
        Get<QLineEdit>(field)->setText(text);
        Click(kSave);

        // Exactly one box: the save stops at the refused control, puts the focus there and writes
        // nothing.
        QCOMPARE(rig_->boxes.Texts(), std::vector<std::string>{message.toStdString()});
        QCOMPARE(dialog_->focusWidget(), Get<QLineEdit>(field));
        QVERIFY(rig_->profile.WriteLog().empty());
        QVERIFY(rig_->map.entries == mapBefore);
        QCOMPARE(rig_->settings.IPAddress[2], LoopbackEndpoint(3));
        QCOMPARE(rig_->settings.IPPort, 6000);
        ExpectStillOpen();
    }

    void a32CharacterGroupIsSaved() {
        Open();
        Get<QLineEdit>(kGroup2)->setText(QString(32, '1'));
        Click(kSave);
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QCOMPARE(rig_->settings.StringNum[1], std::string(32, '1'));
    }

    // Loaded at 19200, a rate the list does not have.
    void onlyChoosingARateChangesIt_data() {
        QTest::addColumn<RateAction>("action");
        // The rate expected in the live settings after the action. Arrow down gives 4800 because
        // the list shows its first item, 2400, when the loaded rate is not in it.
        QTest::addColumn<int>("rate");
        QTest::newRow("arrow down") << RateAction::ArrowDown << 4800;
        QTest::newRow("57600 chosen from the list") << RateAction::ListClick << 57600;
        QTest::newRow("57600 typed into the text") << RateAction::TextTyped << 19200;
    }
    void onlyChoosingARateChangesIt() {
        QFETCH(RateAction, action);
        QFETCH(int, rate);
        rig_->profile.WriteInt("Settings", "BaudRate", 19200);
        QVERIFY(LoadSettings(rig_->settings, rig_->profile));
        // Loading and preparing may write to the profile; clearing here lets the empty-log check
        // at the end speak for the dialog alone.
        rig_->profile.ClearWriteLog();
        Open();
        auto* rates = Get<QComboBox>(kRate);
        // What is shown and what is set differ on purpose: the list falls back to 2400, but
        // opening must not store that over 19200.
        QCOMPARE(rates->currentText(), QString("2400"));
        QCOMPARE(rig_->settings.BaudRate, 19200);

        switch (action) {
            case RateAction::ArrowDown: QTest::keyClick(rates, Qt::Key_Down); break;
            case RateAction::ListClick: ClickRateItem(3); break;
            case RateAction::TextTyped:
                // Cleared first so the text becomes exactly "57600", the text of a real item, and
                // still does not count as choosing it.
                rates->lineEdit()->clear();
                QTest::keyClicks(rates->lineEdit(), "57600");
                break;
        }
        QCOMPARE(rig_->settings.BaudRate, rate);

        Click(kCancel);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        // Holds for every row: a rate that was chosen is put back, and one that was only typed
        // never left 19200.
        QCOMPARE(rig_->settings.BaudRate, 19200);
        QVERIFY(rig_->profile.Values().at("Settings/BaudRate") == MemoryProfile::Value(19200));
        QVERIFY(rig_->profile.WriteLog().empty());
    }

    void choosingTheShownRateAgainSetsIt() {
        rig_->settings.BaudRate = 19200;
        Open();
        // The item at index 0 is already current, so the index does not change. Storing has to
        // hang on the act of choosing; reacting to index changes alone would leave 19200.
        ClickRateItem(0);
        QCOMPARE(rig_->settings.BaudRate, 2400);
    }

    // Enter in the rate's text is the dialog's Enter: it saves and picks no item.
    void enterInTheRateTextSavesTheOldRate() {
        rig_->settings.BaudRate = 19200;
        Open();
        auto* text = Get<QComboBox>(kRate)->lineEdit();
        text->clear();
        QTest::keyClicks(text, "9600");
        // "9600" is the text of a list item, and an editable combo box normally picks the matching
        // item on Return. The checks below fail if that happens before the save, as the rate would
        // then be 9600.
        QTest::keyClick(text, Qt::Key_Return);
        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QCOMPARE(rig_->settings.BaudRate, 19200);
        QVERIFY(rig_->profile.Values().at("Settings/BaudRate") == MemoryProfile::Value(19200));
    }

    void leavingRunsNoExchange_data() {
        QTest::addColumn<Leave>("leave");
        for (const auto& [leave, name] : kLeaves) QTest::newRow(name) << leave;
    }
    void leavingRunsNoExchange() {
        QFETCH(Leave, leave);
        Open();
        // Neither of these two edits triggers a store, so they exist only in the controls. Leaving
        // must not collect them on the way out.
        Get<IpAddressEdit>(kEndpoint3)->Part(3)->setText("33");
        Get<QLineEdit>(kGroup2)->setText("9");
        LeaveBy(leave);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(rig_->settings.StringNum[1], std::string());
        // The dialog has ended but dialog_ still owns it, so its working copy can be read. It
        // holds host order, hence the conversion.
        QCOMPARE(dialog_->Edits().ipAddressEdit[2], NetToHost32(LoopbackEndpoint(3)));
        QVERIFY(rig_->profile.WriteLog().empty());

        Open();
        QCOMPARE(Get<IpAddressEdit>(kEndpoint3)->Address(), NetToHost32(LoopbackEndpoint(3)));
    }

    // A COM-port keystroke stores the working copy, which goes with the dialog on a cancel;
    // the live address waits for a save.
    void aCancelledAddressIsGoneAtTheNextOpening() {
        Open();
        Get<IpAddressEdit>(kEndpoint3)->Part(3)->setText("33");
        // The keystroke turns "1" into "12" and stores all controls: the port goes live at once,
        // the address only into the dialog's working copy.
        Type(kComPort, "2");
        QCOMPARE(dialog_->Edits().ipAddressEdit[2], NetToHost32(LoopbackEndpoint(33)));
        QCOMPARE(rig_->settings.ComPort, 12);
        Click(kCancel);
        QCOMPARE(rig_->settings.IPAddress[2], LoopbackEndpoint(3));
        QCOMPARE(rig_->settings.ComPort, 1);

        Open();
        QCOMPARE(Get<IpAddressEdit>(kEndpoint3)->Address(), NetToHost32(LoopbackEndpoint(3)));
        QCOMPARE(Get<QLineEdit>(kComPort)->text(), QString("1"));
        Click(kSave);
        QCOMPARE(rig_->settings.IPAddress[2], LoopbackEndpoint(3));
        QVERIFY(rig_->profile.Values().at("Settings/IPAddress3") ==
                MemoryProfile::Value(std::string("127.0.0.3")));
    }

    void leavingPutsBackEveryValueTheDialogChanged_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<Leave>("leave");
        // Pairs each edit with each way of leaving: six edits times three ways give 18 rows.
        for (const auto& [edit, editName] : kEdits) {
            for (const auto& [leave, leaveName] : kLeaves)
                QTest::addRow("%s, %s", editName, leaveName) << edit << leave;
        }
    }
    void leavingPutsBackEveryValueTheDialogChanged() {
        QFETCH(Edit, edit);
        QFETCH(Leave, leave);
        // A full copy taken before opening, because opening itself may already change settings,
        // such as a flag out of range.
        const AppSettings atOpening = rig_->settings;
        Open();
        const QStringList shownAtOpening = Shown();
        const NetworkEdits editsAtOpening = dialog_->Edits();
        MakeEdit(edit);
        // Makes sure the edit was really stored; otherwise the checks after leaving would pass
        // without anything to undo. Both places are compared because an address goes to the
        // working copy while a rate goes to the live settings.
        QVERIFY(rig_->settings != atOpening || dialog_->Edits() != editsAtOpening);

        LeaveBy(leave);
        QCOMPARE(dialog_->result(), int(QDialog::Rejected));
        QVERIFY(!dialog_->isVisible());
        QVERIFY(rig_->settings == atOpening);
        QVERIFY(rig_->profile.WriteLog().empty());

        Open();
        // The reopened dialog must look as it did the first time, which also catches values kept
        // outside the settings.
        QCOMPARE(Shown(), shownAtOpening);
    }

    // The save keeps the edit: live, in the profile, and at the next opening.
    void savingKeepsWhatTheDialogChanged_data() {
        QTest::addColumn<Edit>("edit");
        for (const auto& [edit, name] : kEdits) QTest::newRow(name) << edit;
    }
    void savingKeepsWhatTheDialogChanged() {
        QFETCH(Edit, edit);
        const AppSettings atOpening = rig_->settings;
        Open();
        const QStringList shownAtOpening = Shown();
        MakeEdit(edit);
        const QStringList edited = Shown();
        // Guards against an edit that picks the value already shown, which would make the rest of
        // the test empty.
        QVERIFY(edited != shownAtOpening);
        Click(kSave);

        QCOMPARE(dialog_->result(), int(QDialog::Accepted));
        QVERIFY(rig_->settings != atOpening);
        AppSettings saved;
        // Reads the profile into fresh settings the way start-up does, so a value that was saved
        // but cannot be loaded again is caught too.
        QVERIFY(LoadSettings(saved, rig_->profile));
        QVERIFY(saved == rig_->settings);
        Open();
        QCOMPARE(Shown(), edited);
    }

    // Reset sends at once and changes no setting, so leaving has nothing of it to undo.
    void resetIsNoChangeToUndo() {
        const AppSettings atOpening = rig_->settings;
        rig_->session.deviceAddress = 5;
        rig_->session.currentEndpoint = LoopbackEndpoint(5);
        Open();
        Get<QComboBox>(kProtocolList)->setCurrentIndex(1);
        Click(kReset);
        Click(kCancel);
        // Pelco P, as chosen in the list. It counts addresses from 0, so device 5 is sent as 04,
        // and its last byte is the XOR of all bytes before it, 50. Comparing the whole log also
        // shows that nothing went to the serial link.
        const std::vector<std::string> sent = {"net.send A0 04 00 07 00 5C AF 50 -> 127.0.0.5"};
        QVERIFY(rig_->log.Events() == sent);
        QVERIFY(rig_->settings == atOpening);
        QVERIFY(rig_->profile.WriteLog().empty());

        Open();
        // The cancel dropped the protocol choice, so the new dialog speaks Pelco D again: address
        // 05 and the sum 05 + 07 + 5C = 68. The log still holds the first frame, hence back().
        Click(kReset);
        QCOMPARE(rig_->log.Events().back(),
                 std::string("net.send FF 05 00 07 00 5C 68 -> 127.0.0.5"));
    }

    void resetGoesToTheCurrentCameraAndTheDialogStays() {
        rig_->session.deviceAddress = 5;
        rig_->session.currentEndpoint = LoopbackEndpoint(5);
        Open();
        Click(kReset);
        const std::vector<std::string> sent = {"net.send FF 05 00 07 00 5C 68 -> 127.0.0.5"};
        // The log holds this one frame, sent to the session's endpoint, without a save or a
        // closing of the dialog.
        QVERIFY(rig_->log.Events() == sent);
        ExpectStillOpen();
    }

    // The list offers both protocols; Reset speaks the one it shows, saved or not yet.
    void resetSpeaksTheProtocolTheListShows_data() {
        // "saved" is the protocol index in the settings at opening and "shown" the one then
        // picked. They differ in both rows, so a Reset that read the settings would send the wrong
        // frame.
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("sent");
        QTest::newRow("Pelco P chosen") << 0 << 1 << "A0 04 00 07 00 5C AF 50";
        QTest::newRow("Pelco D chosen") << 1 << 0 << "FF 05 00 07 00 5C 68";
    }

    void resetSpeaksTheProtocolTheListShows() {
        QFETCH(int, saved);
        QFETCH(int, shown);
        QFETCH(QString, sent);
        rig_->settings.Protocol = saved;
        rig_->session.deviceAddress = 5;
        rig_->session.currentEndpoint = LoopbackEndpoint(5);
        Open();
        auto* list = Get<QComboBox>(kProtocolList);
        QVERIFY(list->isEnabled());
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->itemText(1), QString("Pelco P"));
        QCOMPARE(list->currentIndex(), saved);
        list->setCurrentIndex(shown);
        Click(kReset);
        const std::vector<std::string> events = {"net.send " + sent.toStdString() +
                                                 " -> 127.0.0.5"};
        QVERIFY(rig_->log.Events() == events);
        // Reset uses the shown protocol without storing it: the settings keep the saved index.
        QCOMPARE(rig_->settings.Protocol, saved);
    }

    void savingKeepsTheChosenProtocolAsItsIndex() {
        Open();
        Get<QComboBox>(kProtocolList)->setCurrentIndex(1);
        Click(kSave);
        QCOMPARE(rig_->settings.Protocol, 1);
        // The profile holds the list index, 1 for Pelco P, so the order of the items is part of
        // the stored format and must not change.
        QVERIFY(rig_->profile.Values().at("Settings/Protocol") == MemoryProfile::Value(1));
    }
};

// Supplies main() with the application object the widgets need. The moc output is included below
// it because the class is declared in a source file and must be complete by then.
QTEST_MAIN(ConfigDialogTest)
#include "ConfigDialogTest.moc"
