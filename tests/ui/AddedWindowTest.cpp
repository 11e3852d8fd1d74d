// A window added through the main window's menu: made at its first opening and shown again
// after, put beside the main window, and a place the operator chose kept in the window's own
// profile section, read again by the next run of the panel.
#include <QAction>
#include <QDialog>
#include <QTest>

#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowMenu.h"
#include "ui/WindowContexts.h"

namespace {

const char* const kSection = "NoteWindow";

struct NoteContext {
    int& made;
};

class NoteWindow final : public QDialog {
public:
    NoteWindow(const NoteContext& context, QWidget* owner) : QDialog(owner, Qt::Window) {
        ++context.made;
        resize(300, 200);
    }
};

// The main window at (30, 40) with the note's entry; the note's section may come from an
// earlier run.
struct Panel {
    explicit Panel(const std::map<std::string, MemoryProfile::Value>& earlier = {}) {
        for (const auto& [key, value] : earlier) {
            const size_t slash = key.find('/');
            if (key.substr(0, slash) != kSection) continue;
            rig.profile.WriteInt(key.substr(0, slash), key.substr(slash + 1),
                                 std::get<int32_t>(value));
        }
        rig.profile.ClearWriteLog();
        rig.settings.Left = 30;
        rig.settings.Top = 40;
    }

    bool Open() { return ShowActive(window); }
    NoteWindow* OpenNote() {
        for (QAction* action : window.actions())
            if (action->text() == QStringLiteral("Заметка…")) action->trigger();
        return note();
    }
    // The writes into the note's section, and into any other.
    std::vector<std::string> Writes(bool noteSection) const {
        std::vector<std::string> writes;
        for (const std::string& write : rig.profile.WriteLog())
            if ((write.rfind(kSection, 0) == 0) == noteSection) writes.push_back(write);
        return writes;
    }

    PanelRig rig;
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
    int made = 0;
    std::function<NoteWindow*()> note = window.Menu().AddWindow<NoteWindow>(
        {QStringLiteral("Заметка…"), {}, kSection}, NoteContext{made});
};

const std::vector<std::string> kPlaceWrites{"NoteWindow/Left", "NoteWindow/Top", "NoteWindow/Width",
                                            "NoteWindow/Height"};

}  // namespace

class AddedWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Beside the main window's right edge, level with its top; made once, shown again; a
    // window left where it was put writes nothing.
    void opensBesideTheMainWindow() {
        Panel panel;
        QVERIFY(panel.Open());
        QCOMPARE(panel.note(), nullptr);
        NoteWindow* note = panel.OpenNote();
        QVERIFY(note != nullptr && note->isVisible());
        const QRect main = panel.window.frameGeometry();
        QCOMPARE(note->frameGeometry().topLeft(), QPoint(main.right() + 1, main.top()));
        QCOMPARE(note->size(), QSize(300, 200));

        note->close();
        panel.window.move(200, 100);
        QCOMPARE(panel.OpenNote(), note);
        QCOMPARE(panel.made, 1);
        // It follows the main window to its new place.
        QCOMPARE(note->frameGeometry().topLeft(),
                 QPoint(panel.window.frameGeometry().right() + 1, 100));
        note->close();
        QCOMPARE(panel.Writes(true), std::vector<std::string>{});
    }

    // The entry brings back a window left minimised.
    void theEntryRestoresAMinimisedWindow() {
        Panel panel;
        QVERIFY(panel.Open());
        NoteWindow* note = panel.OpenNote();
        note->showMinimized();
        QVERIFY(note->isMinimized());
        QCOMPARE(panel.OpenNote(), note);
        QVERIFY(!note->isMinimized());
        QVERIFY(note->isVisible());
    }

    // Moved and resized by the operator, the window reopens there, in this run and the next;
    // the place is in its own section, never in "Settings".
    void aMovedWindowReopensWhereItWasLeft_data() {
        QTest::addColumn<bool>("mainWindowCloses");
        QTest::newRow("the window closed") << false;
        QTest::newRow("the main window closed with it open") << true;
    }

    void aMovedWindowReopensWhereItWasLeft() {
        QFETCH(bool, mainWindowCloses);
        std::map<std::string, MemoryProfile::Value> kept;
        {
            Panel panel;
            QVERIFY(panel.Open());
            NoteWindow* note = panel.OpenNote();
            note->move(420, 310);
            note->resize(250, 150);
            if (mainWindowCloses) {
                panel.window.reject();
            } else {
                note->close();
                QCOMPARE(panel.OpenNote()->pos(), QPoint(420, 310));
                QCOMPARE(note->size(), QSize(250, 150));
                note->close();
            }
            QCOMPARE(panel.Writes(true), kPlaceWrites);
            QCOMPARE(panel.Writes(false), std::vector<std::string>{});
            kept = panel.rig.profile.Values();
        }
        QCOMPARE(std::get<int32_t>(kept.at("NoteWindow/Left")), 420);
        QCOMPARE(std::get<int32_t>(kept.at("NoteWindow/Height")), 150);

        Panel next(kept);
        QVERIFY(next.Open());
        NoteWindow* note = next.OpenNote();
        QCOMPARE(note->pos(), QPoint(420, 310));
        QCOMPARE(note->size(), QSize(250, 150));
        note->close();
        QCOMPARE(next.Writes(true), std::vector<std::string>{});
    }
};

QTEST_MAIN(AddedWindowTest)
#include "AddedWindowTest.moc"
