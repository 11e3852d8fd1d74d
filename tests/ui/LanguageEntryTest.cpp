// The context menu's "Язык" submenu: the three choices with the stored one checked, the note
// that it applies at the next start, and a choice written to the profile for that start.
#include <QAction>
#include <QMenu>
#include <QTest>

#include "app/InterfaceLanguage.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DraventDlg.h"
#include "ui/LanguageEntry.h"
#include "ui/MainWindowMenu.h"
#include "ui/WindowContexts.h"

namespace {

struct Panel {
    Panel() {
        window.Menu().Add({QStringLiteral("Джойстик…"), {}, {}, [] {}});
        AddLanguageEntry(window, rig.profile);
    }
    // The menu as the Menu key opens it: its own entries and the submenu's.
    QMenu* Open() {
        QTest::keyClick(window.focusWidget(), Qt::Key_Menu);
        return window.Menu().OpenMenu();
    }
    static QMenu* Submenu(QMenu* menu) {
        return menu->findChild<QMenu*>(QStringLiteral("Язык"), Qt::FindDirectChildrenOnly);
    }
    // "text" for each entry, "[x] text" checked, "(text)" disabled.
    static QStringList Shown(const QMenu& menu) {
        QStringList shown;
        for (const QAction* action : menu.actions()) {
            QString text = action->text();
            if (action->isChecked()) text = QStringLiteral("[x] ") + text;
            if (!action->isEnabled()) text = QLatin1Char('(') + text + QLatin1Char(')');
            shown << text;
        }
        return shown;
    }

    PanelRig rig;
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
};

}  // namespace

class LanguageEntryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOpacityNotices(); }
    void cleanupTestCase() { RestoreMessageHandler(); }

    // The rig's profile holds settings: an upgrade, which counts as Russian chosen.
    void theSubmenuShowsTheStoredChoiceAndItsNote() {
        Panel panel;
        QVERIFY(ShowActive(panel.window));
        QMenu* menu = panel.Open();
        QVERIFY(menu != nullptr);
        QCOMPARE(Panel::Shown(*menu), (QStringList{"Джойстик…", "Язык"}));
        QMenu* languages = Panel::Submenu(menu);
        QVERIFY(languages != nullptr);
        QCOMPARE(Panel::Shown(*languages), (QStringList{"Как в системе", "[x] Русский", "English",
                                                        "(Действует со следующего запуска)"}));
        menu->close();
    }

    void aChoiceIsStoredForTheNextStartAndShownChecked() {
        Panel panel;
        QVERIFY(ShowActive(panel.window));
        QMenu* menu = panel.Open();
        Panel::Submenu(menu)->actions().at(2)->trigger();
        QCOMPARE(panel.rig.profile.GetText(kInterfaceSection, kLanguageKey, "absent"), "en");
        menu->close();
        QTRY_VERIFY(panel.window.Menu().OpenMenu() == nullptr);
        menu = panel.Open();
        QCOMPARE(Panel::Shown(*Panel::Submenu(menu)),
                 (QStringList{"Как в системе", "Русский", "[x] English",
                              "(Действует со следующего запуска)"}));
        Panel::Submenu(menu)->actions().at(0)->trigger();
        QCOMPARE(panel.rig.profile.GetText(kInterfaceSection, kLanguageKey, "absent"), "");
        QCOMPARE(StartInterfaceLanguage(panel.rig.profile, {"en-US"}), InterfaceLanguage::English);
    }
};

QTEST_MAIN(LanguageEntryTest)
#include "LanguageEntryTest.moc"
