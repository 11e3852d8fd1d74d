// Every window in both languages, offscreen with a pinned face: no caption wider than its
// control (by the face's metrics), and every window built from a template keeps its size.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

#include "protocol/TableChange.h"
#include "support/FakeIpCameraControl.h"
#include "support/FakeJoystickControl.h"
#include "support/ManualTimer.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/ConfigDialog.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/ExtWindowDlg.h"
#include "ui/InterfaceTranslation.h"
#include "ui/MainWindowControls.h"
#include "ui/PtzButton.h"
#include "ui/WindowContexts.h"
#include "ui/cameras/CamerasEntry.h"
#include "ui/joystick/JoystickEntry.h"
#include "ui/monitor/FrameWords.h"
#include "ui/monitor/LineMonitorEntry.h"
#include "ui/onvif/IpCamerasEntry.h"
#include "ui/presets/CameraPresetBook.h"
#include "ui/presets/DeviceFieldSelection.h"
#include "ui/presets/PresetsEntry.h"

// Lets InterfaceLanguage travel in a QVariant, which addColumn and QFETCH rely on for the
// "language" column. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace below.
Q_DECLARE_METATYPE(InterfaceLanguage)

namespace {

// Every width here depends on this face; initTestCase checks that it is the one really in use
// before anything is measured.
const QString kPinnedFace = QStringLiteral("DejaVu Sans");

// The translations of one language, installed while it lives.
class Installed {
public:
    // Must run before the widgets under test are built, because a caption translated in a
    // constructor keeps the text it got then.
    explicit Installed(InterfaceLanguage language)
        : translators_(LoadInterfaceTranslations(language, true)) {
        for (const auto& translator : translators_)
            QCoreApplication::installTranslator(translator.get());
    }
    // Takes the translators out of the application while they still exist; the vector frees them
    // after this body. The next data row then starts without this language.
    ~Installed() {
        for (const auto& translator : translators_)
            QCoreApplication::removeTranslator(translator.get());
    }
    // One object pairs each install with one removal. Deleting the copy also leaves the class
    // without a move.
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    size_t Count() const { return translators_.size(); }

private:
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

// Width of the longest line of a caption, as the lines stand under each other: for "ab\nabcd" it
// is the width of "abcd", not the sum. Empty text splits into one empty line and gives 0.
int Widest(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Makes one line of the failure report, such as: QLabel title "Name": needs 60 px, has 50. The
// three texts go in with a single arg call, so none of them is searched for another's marker.
QString Describe(const QWidget* widget, const QString& text, int need, int have) {
    return QStringLiteral("%1 %2 \"%3\": needs %4 px, has %5")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), text)
        .arg(need)
        .arg(have);
}

// The room a control gives its caption, and the caption's width by its face's metrics.
void CheckControl(QWidget* widget, QStringList& clipped) {
    // The widget's own font, which may differ from the application's, decides the width of its
    // caption.
    const QFontMetrics metrics = widget->fontMetrics();
    QStyle* style = widget->style();
    // Equal widths fit: a need of 80 px in 80 px passes and 81 is reported. An empty caption is
    // skipped even where the control has no room at all.
    auto check = [&](const QString& text, int need, int have) {
        if (!text.isEmpty() && need > have) clipped << Describe(widget, text, need, have);
    };
    // Stands before the other tests so that no branch below can measure such a button, whatever
    // widget class it derives from.
    if (qobject_cast<CPtzButton*>(widget)) return;  // drawn icons; the caption names a command
    if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        // The style's contents rectangle leaves out the indicator and its spacing, so the caption
        // is held to the room beside the tick box rather than to the whole widget.
        const QRect text = style->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        check(box->text(), Widest(metrics, box->text()), text.width());
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        // The room inside the bevel and its margins, which is narrower than the button itself.
        const QRect text = style->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        check(button->text(), Widest(metrics, button->text()), text.width());
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A wrapped label breaks its lines to suit its width, and rich text would have its tags
        // counted as visible characters, so the plain line width says nothing about either.
        if (label->wordWrap() || Qt::mightBeRichText(label->text())) return;
        check(label->text(), Widest(metrics, label->text()), label->contentsRect().width());
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        check(group->title(), metrics.horizontalAdvance(group->title()), group->width());
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The edit field excludes the drop-down arrow. Each item is measured against it, not just
        // the current one, since choosing an item puts its text there.
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo);
        for (int item = 0; item < combo->count(); ++item)
            check(combo->itemText(item), metrics.horizontalAdvance(combo->itemText(item)),
                  field.width());
    } else if (auto* header = qobject_cast<QHeaderView*>(widget)) {
        // Only column captions are checked; a vertical header would need heights and row texts. A
        // header without sections never gets as far as its model.
        if (header->orientation() != Qt::Horizontal) return;
        for (int section = 0; section < header->count(); ++section) {
            // A hidden section has size 0, so any caption on it would be reported as clipped.
            if (header->isSectionHidden(section)) continue;
            const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
            check(text, header->fontMetrics().horizontalAdvance(text),
                  header->sectionSize(section));
        }
    }
}

// Checks the window and then its descendants, as findChildren leaves out the window itself. A
// dialog that is a child of this window has itself as window() and is skipped here. Controls on a
// tab page that is not in front are skipped too, so a caller has to bring each page forward and
// call again.
QStringList ClippedTexts(QWidget* window) {
    QStringList clipped;
    CheckControl(window, clipped);
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->window() == window && child->isVisibleTo(window)) CheckControl(child, clipped);
    return clipped;
}

// Where the test is asked to keep its pictures (DRAVENT_FIT_SHOTS), each window's.
void KeepPicture(QWidget* window, const QString& name) {
    // With the variable unset or empty the test writes no files. Otherwise a name such as
    // "ru-main-window" becomes ru-main-window.png in that folder, which is made with its parents
    // if absent.
    const QString folder = qEnvironmentVariable("DRAVENT_FIT_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The main window with every entry of the program's menu; the IP cameras with one that was
// checked and one whose certificate changed, so their texts show too; the camera table with a
// Pelco D camera on a serial line and a Pelco P one on UDP.
struct Panel {
    // Puts the test data into the fakes and adds the entries; the windows themselves open later,
    // in OpenEveryEntry. The members used here are already built, because they are declared in the
    // order they depend on each other.
    Panel() {
        // Hands each timer to whoever asked for it and keeps a plain pointer on the side. It
        // captures this, so it must not be called after the Panel is gone.
        const auto timers = [this] {
            auto timer = std::make_unique<ManualTimer>();
            timersMade.push_back(timer.get());
            return timer;
        };
        monitor =
            AddLineMonitorEntry(main, LineMonitorContextOf(rig, main.Replies(), timers, &cameras));
        IpCamera first;
        first.number = 1;
        first.name = QStringLiteral("Въезд");
        first.address = QStringLiteral("127.0.0.1:8001");
        // The copy keeps the name and takes its own number and address; the number must differ
        // because the statuses are looked up by it.
        IpCamera second = first;
        second.number = 2;
        second.address = QStringLiteral("https://127.0.0.1:8443");
        cameras.cameras = {first, second};
        // Keys are camera numbers, not positions in the list: StatusOf(1) finds Connected and
        // StatusOf(2) finds CertificateChanged.
        cameras.statuses[1] = {onvif::SessionState::Connected, {}, {}};
        cameras.statuses[2] = {onvif::SessionState::CertificateChanged, {}, {}};
        ipCameras = AddIpCamerasEntry(main, {cameras});
        joystick = AddJoystickEntry(main, {stick, timers});
        rig.ServeOnvif(&cameras);
        // Numbers 3 and 4 follow the IP cameras' 1 and 2, so no number is used twice in the two
        // lists.
        CameraEntry dome{3,  "Dome", CameraKind::PelcoD, SerialLineConfig{"/dev/ttyUSB1"}, 3,
                         {}, {}};
        CameraEntry gate{4, "Gate", CameraKind::PelcoP, UdpLineConfig{0x0100007F, 4100}, 4, {}, {}};
        ApplyCameraTable(rig.dispatcher, rig.routes, {{dome, gate}});
        camerasWindow = AddCamerasEntry(main, CamerasContextOf(rig, &cameras), rig.selected);
        presets = AddPresetsEntry(main, book, DeviceFieldSelection::Of(main), rig.dispatcher);
    }
    // Members go in reverse order of declaration, so cameras is destroyed before rig. Clearing the
    // pointer here keeps the rig from holding the address of a dead object.
    ~Panel() { rig.ServeOnvif(nullptr); }

    // Every entry that opens a window ("…"), as the operator would.
    void OpenEveryEntry() {
        // The entry's text must end in the single character U+2026 in each language; with three
        // separate dots, or with the mark lost in translation, the window would not open and the
        // lookups checked later would return null.
        for (QAction* action : main.actions())
            if (action->text().endsWith(QChar(0x2026))) action->trigger();
    }

    // The order of the members matters. main is built from rig, and book from cameras, rig and the
    // path of pictureRoot, so each must come after what it uses; main is also destroyed before rig
    // and the two fakes.
    PanelRig rig;
    FakeIpCameraControl cameras;
    FakeJoystickControl stick;
    CDraventDlg main{MainWindowContextOf(rig), [](QWidget*) {}};
    // Not owned: each pointer is valid only as long as the owner of the timer keeps it.
    std::vector<ManualTimer*> timersMade;
    LineMonitorLookup monitor;
    IpCamerasWindowLookup ipCameras;
    JoystickWindowLookup joystick;
    // Gives the preset pictures a folder of their own, which is deleted with the Panel.
    QTemporaryDir pictureRoot;
    CameraPresetBook book{cameras, rig.profile, PresetPictures(pictureRoot.path())};
    CamerasWindowLookup camerasWindow;
    PresetsWindowLookup presets;
};

}  // namespace

// Qt Test runs the private slots: initTestCase once at the start, then each test, once per row
// where a slot of the same name ending in _data supplies rows. Each test builds its own
// translations and Panel, so no window is carried from one language to the other.
class TranslationFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QuietOpacityNotices();
        // CheckControl takes its rectangles from the style, so a platform's native style would
        // change the room as well as the look.
        QApplication::setStyle(QStringLiteral("Fusion"));
        // One face for every family the windows ask for, so the widths are the same anywhere.
        for (const char* family : {"Tahoma", "MS Shell Dlg 2", "Sans Serif", "Sans"})
            QFont::insertSubstitution(QString::fromLatin1(family), kPinnedFace);
        QApplication::setFont(QFont(kPinnedFace, 9));
        // QFontInfo tells which font was really matched, not which was asked for. If the face is
        // not installed the run stops here, since Qt Test runs no test after a failed
        // initTestCase, instead of measuring some other font.
        QCOMPARE(QFontInfo(DialogFont()).family(), kPinnedFace);
        QCOMPARE(QFontInfo(QApplication::font()).family(), kPinnedFace);
    }
    void cleanupTestCase() { RestoreMessageHandler(); }

    void everyWindowFitsItsTexts_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::newRow("ru") << InterfaceLanguage::Russian;
        QTest::newRow("en") << InterfaceLanguage::English;
    }
    void everyWindowFitsItsTexts() {
        QFETCH(InterfaceLanguage, language);
        // Declared before the Panel, so the captions are translated as the windows are built, and
        // the translators outlive the windows.
        const Installed installed(language);
        QCOMPARE(installed.Count(), size_t(1));
        // The row's name, "ru" or "en", also starts the picture's file name, so the two languages
        // do not overwrite each other.
        const QString code = QString::fromLatin1(QTest::currentDataTag());

        Panel panel;
        // The window has to be shown and active before the simulated click below, which opens the
        // panel that Panel() then returns.
        QVERIFY(ShowActive(panel.main));
        QCOMPARE(panel.main.windowTitle(), QStringLiteral("Vostrel"));
        QTest::mouseClick(Control<QWidget>(&panel.main, MainWindowControl::kOpenPanel),
                          Qt::LeftButton);
        QVERIFY(panel.main.Panel() != nullptr);
        panel.OpenEveryEntry();
        // The lookups are null until their window exists. Testing them here turns an entry that
        // opened nothing into a plain failure instead of a null pointer further down.
        QVERIFY(panel.monitor() && panel.ipCameras() && panel.joystick());
        QVERIFY(panel.camerasWindow() && panel.presets());
        auto* kinds = panel.camerasWindow()->findChild<QTabWidget*>(QStringLiteral("kinds"));
        // The loop at the end visits pages 0 and 1 by number; a third page would go unmeasured, so
        // the count is fixed here.
        QVERIFY(kinds != nullptr && kinds->count() == 2);
        // Selects the second row, so that what the window shows for a selected camera is measured
        // as well.
        panel.ipCameras()->findChild<QTableView*>(QStringLiteral("cameras"))->selectRow(1);
        // Has no parent and no menu entry used here, so it is made and shown by hand. Declared
        // after the Panel, it is destroyed before the rig its context came from.
        config configuration(ConfigContextOf(panel.rig), nullptr);
        configuration.show();

        // The cameras window is left out because only its front page can be measured; it is
        // checked page by page after this list.
        const std::vector<std::pair<QString, QWidget*>> windows = {
            {QStringLiteral("main-window"), &panel.main},
            {QStringLiteral("ext-panel"), panel.main.Panel()},
            {QStringLiteral("config-dialog"), &configuration},
            {QStringLiteral("line-monitor"), panel.monitor()},
            {QStringLiteral("ip-cameras"), panel.ipCameras()},
            {QStringLiteral("joystick"), panel.joystick()},
            {QStringLiteral("presets"), panel.presets()},
        };
        QStringList clipped;
        const auto check = [&](const QString& name, QWidget* window) {
            // QVERIFY returns from the lambda only: a window that is never exposed is recorded as
            // a failure and skipped, and the loop goes on to the next one.
            QVERIFY(QTest::qWaitForWindowExposed(window));
            KeepPicture(window, code + QLatin1Char('-') + name);
            for (const QString& text : ClippedTexts(window))
                clipped << name + QStringLiteral(": ") + text;
        };
        for (const auto& [name, window] : windows) check(name, window);
        // Both pages of "Камеры", each in front in turn.
        for (const int page : {0, 1}) {
            // Has to come before the check, which passes over controls on the page behind. The
            // table is looked up in the whole window, so its first row is selected again for each
            // page.
            kinds->setCurrentIndex(page);
            panel.camerasWindow()
                ->findChild<QTableWidget*>(QStringLiteral("allCameras"))
                ->selectRow(0);
            check(QStringLiteral("cameras-%1").arg(page), panel.camerasWindow());
        }
        // The misfits of all the windows are gathered first, so one run lists every caption to
        // shorten.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
    }

    // Qt's own words follow the language: a Russian operator's standard buttons are Russian.
    void qtsOwnButtonsFollowTheLanguage_data() {
        QTest::addColumn<InterfaceLanguage>("language");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("ru") << InterfaceLanguage::Russian << QStringLiteral("Отмена");
        QTest::newRow("en") << InterfaceLanguage::English << QStringLiteral("Cancel");
    }
    void qtsOwnButtonsFollowTheLanguage() {
        QFETCH(InterfaceLanguage, language);
        QFETCH(QString, cancel);
        const Installed installed(language);
        // The box takes its button text from the translators when it is created, so Installed must
        // come first.
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        // The ampersand that marks the shortcut key is dropped: "&Cancel" compares as "Cancel".
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')), cancel);
    }

    // The English is there: a caption of each kind of source reads in English.
    void theEnglishIsThere() {
        // Needed even though the expected texts are English: the source texts are Russian, and a
        // missing translation comes back as its source.
        const Installed installed(InterfaceLanguage::English);
        Panel panel;
        config configuration(ConfigContextOf(panel.rig), nullptr);
        QCOMPARE(configuration.windowTitle(), QStringLiteral("Configuration"));
        panel.OpenEveryEntry();
        QCOMPARE(panel.monitor()->windowTitle(), QStringLiteral("Line monitor"));
        QCOMPARE(panel.joystick()->windowTitle(), QStringLiteral("Joystick"));
        QCOMPARE(panel.ipCameras()->windowTitle(), QStringLiteral("IP cameras (ONVIF)"));
        QCOMPARE(panel.camerasWindow()->windowTitle(), QStringLiteral("Cameras"));
        QCOMPARE(panel.presets()->windowTitle(), QStringLiteral("Presets"));
        // Asks for a text by context and source directly, without opening a message box. Without
        // an entry, translate would return "Ошибка" and the comparison would fail.
        QCOMPARE(QCoreApplication::translate("MessageBoxes", "Ошибка"), QStringLiteral("Error"));
        QCOMPARE(PanValueText(32758), QStringLiteral("327.58°"));
        QCOMPARE(ZoomValueText(65535), QStringLiteral("100.0 %"));
    }
};

// Supplies a main that creates the QApplication the widgets need. The .moc file has to be included
// below because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TranslationFitTest)
#include "TranslationFitTest.moc"
