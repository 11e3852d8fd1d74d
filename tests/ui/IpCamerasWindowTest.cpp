// The window "IP-камеры (ONVIF)" over a fake IpCameraControl: the list with the states, the
// editor's refusals and what "Сохранить" and "Проверить" hand over, the offer, the presets'
// numbers, the search, the certificate; and the lamp on the main window's device number field.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTextDocument>
#include <functional>

#include "support/FakeIpCameraControl.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/WindowContexts.h"
#include "ui/onvif/DeviceFieldLamp.h"
#include "ui/onvif/IpCamerasEntry.h"
#include "ui/onvif/SessionStateTexts.h"

using Calls = std::vector<std::string>;
using onvif::SessionState;

// Runs the real main window and camera window against a fake control, so no camera or network is
// needed. A Panel joins them: tests find the window's widgets by object name, type and click as an
// operator would, then compare the control's log of calls and its camera list with what they
// expect. News travels the other way through the control's signals and its Tell(), after which
// tests read labels, tables and the lamp. Cameras sit in a vector by position, while statuses,
// offers and Tell() go by device number, so cameras[1] is camera 2.
Q_DECLARE_METATYPE(SessionState)

namespace {

// The two fingerprints begin differently (0a1b2c3d and ffeeddcc), so a test can tell from the
// first bytes which of them a text shows.
constexpr char kPinned[] = "0a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f9";
constexpr char kShown[] = "ffeeddccbbaa99887766554433221100ffeeddccbbaa99887766554433221100";

// Leaves the fingerprint, the profile and the preset numbers at their defaults; tests that need
// them set them afterwards. The user is "admin" unless the caller replaces it.
IpCamera Camera(int number, const QString& name, const QString& address) {
    IpCamera camera;
    camera.number = number;
    camera.name = name;
    camera.address = address;
    camera.user = QStringLiteral("admin");
    return camera;
}

// What a camera reports after a successful check. Focus is left unset, so the window must say
// there is none. Preset p1 is named by a number and p2 and p3 by words, which decides whether the
// window asks for a number for them.
onvif::CameraOffer Offer() {
    onvif::CameraOffer offer;
    offer.profiles = {{"main", "Основной", "ptz0", "vs0"}, {"sub", "Второй", "", "vs0"}};
    offer.profileToken = "main";
    offer.panTilt = true;
    offer.zoom = true;
    offer.moveTimeout = onvif::TimeoutRange{std::chrono::seconds(1), std::chrono::seconds(60)};
    offer.usedTimeout = std::chrono::seconds(5);
    offer.auxiliaryCommands = {"tt:Wiper|On", "tt:Wiper|Off"};
    offer.presets = {{"p1", "1"}, {"p2", "Ворота"}, {"p3", "Парковка"}};
    return offer;
}

// The colour of the field's left edge, halfway down: its frame.
QColor FrameColour(QLineEdit* field) {
    // grab() paints the widget with its present style sheet, so the colour can be read before the
    // window is shown as well as after.
    const QImage image = field->grab().toImage();
    return image.pixelColor(1, image.height() / 2);
}

// The main window over a fresh rig with the IP cameras' entry and lamp, and three cameras.
struct Panel {
    Panel() {
        control.cameras = {Camera(1, "Въезд", "127.0.0.1:8001"),
                           Camera(2, "Склад", "https://127.0.0.1:8443"),
                           Camera(4, "", "127.0.0.1")};
        control.cameras[1].fingerprint = kPinned;
        control.statuses[1] = {SessionState::Connected, {}, {}};
        control.statuses[2] = {SessionState::WrongPassword, "HTTP 401", {}};
        // The field as the template made it, before the lamp.
        QLineEdit* field = DeviceField();
        fieldFrame = FrameColour(field);
        fieldStyle = field->styleSheet();
        fieldTip = field->toolTip();
        ipCameras = AddIpCamerasEntry(window, {control});
    }

    IpCamerasWindow* Open() {
        for (QAction* action : window.actions())
            if (action->text() == QStringLiteral("IP-камеры (ONVIF)…")) action->trigger();
        return ipCameras();
    }
    template <class T>
    T* Find(const QString& name) {
        T* found = ipCameras()->findChild<T*>(name);
        if (found == nullptr) qWarning("no %s", qPrintable(name));
        return found;
    }
    void Click(const QString& name) { QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton); }
    void Type(const QString& field, const QString& text) {
        // Key by key with the character's text, as a keyboard in any layout types it.
        auto* edit = Find<QLineEdit>(field);
        edit->clear();
        for (QChar character : text) TypeCharacter(edit, Qt::Key_unknown, {}, QString(character));
    }
    // The list's row of this device number, selected as the operator clicks it.
    void Select(int number) {
        auto* list = Find<QTableWidget>("cameras");
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 0)->text() == QString::number(number)) list->selectRow(row);
    }
    // A label's text as the operator reads it, without its markup.
    QString Text(const QString& label) {
        QTextDocument shown;
        shown.setHtml(Find<QLabel>(label)->text());
        return shown.toPlainText();
    }
    // Each row of the list as "number|name|address|state".
    QStringList Rows() { return TableRows(Find<QTableWidget>("cameras")); }
    QLineEdit* DeviceField() {
        return Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber);
    }

    PanelRig rig;
    // Before the window: the window tells the cameras when it hides, also as it goes.
    FakeIpCameraControl control;
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
    IpCamerasWindowLookup ipCameras;
    QColor fieldFrame;
    QString fieldStyle;
    QString fieldTip;
};

// One edit of the editor and what "Сохранить" then hands over.
struct SaveCase {
    const char* name;
    std::function<void(Panel&)> edit;
    // The whole log in order: the list is handed over before the password, so a new camera already
    // exists when its password arrives.
    Calls calls;
    // Turns the starting list into the expected one. It works on a copy and never touches the
    // window.
    std::function<void(std::vector<IpCamera>&)> change;
};

// One static table serves both the data function and the test, so an index passed between them
// means the same case in each.
const std::vector<SaveCase>& SaveCases() {
    static const std::vector<SaveCase> cases{
        {"a new camera with its password",
         [](Panel& p) {
             // "add" offers number 3 without being asked, which is why the case types no number
             // and still expects SetPassword(3, ...).
             p.Click("add");
             p.Type("name", "Ворота");
             p.Type("address", "http://127.0.0.1:8080");
             p.Type("user", "operator");
             p.Type("password", "тайна 1");
         },
         {"SetCameras", "SetPassword(3, тайна 1)"},
         [](std::vector<IpCamera>& c) {
             IpCamera added = Camera(3, "Ворота", "http://127.0.0.1:8080");
             added.user = "operator";
             // The list is ordered by number, so camera 3 belongs between 2 and 4, at position 2.
             c.insert(c.begin() + 2, added);
         }},
        {"a new name, the password kept",
         [](Panel& p) {
             // The password field stays empty, and empty means "keep the stored one": no
             // SetPassword may follow.
             p.Select(1);
             p.Type("name", "Въезд 2");
         },
         {"SetCameras"},
         [](std::vector<IpCamera>& c) { c[0].name = "Въезд 2"; }},
        {"a new password alone",
         [](Panel& p) {
             // The list is handed over even though nothing in it changes; only the extra
             // SetPassword call carries the edit.
             p.Select(4);
             p.Type("password", "x");
         },
         {"SetCameras", "SetPassword(4, x)"},
         [](std::vector<IpCamera>&) {}},
        {"a new number moves the camera in the list",
         [](Panel& p) {
             p.Select(1);
             p.Find<QSpinBox>("number")->setValue(9);
         },
         {"SetCameras"},
         [](std::vector<IpCamera>& c) {
             // Copied by value before the erase, which would otherwise shift another camera into
             // c[0]. Number 9 is now the highest, so the camera goes to the end.
             IpCamera moved = c[0];
             moved.number = 9;
             c.erase(c.begin());
             c.push_back(moved);
         }},
        {"the pin stays with the address",
         [](Panel& p) {
             // The expected list still has kPinned for camera 2, so changing only the user must
             // leave the fingerprint alone.
             p.Select(2);
             p.Type("user", "root");
         },
         {"SetCameras"},
         [](std::vector<IpCamera>& c) { c[1].user = "root"; }},
        {"another address drops the pin",
         [](Panel& p) {
             p.Select(2);
             p.Type("address", "https://127.0.0.2");
         },
         {"SetCameras"},
         [](std::vector<IpCamera>& c) {
             c[1].address = "https://127.0.0.2";
             // A pin vouches for the certificate seen at one address. Carried over to another host
             // it would compare that host with the wrong certificate.
             c[1].fingerprint.clear();
         }},
    };
    return cases;
}

}  // namespace

class IpCamerasWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOpacityNotices(); }
    void cleanupTestCase() { RestoreMessageHandler(); }

    // The menu entry opens one non-modal window owned by the main window.
    void opensFromTheMenu() {
        Panel panel;
        IpCamerasWindow* window = panel.Open();
        QVERIFY(window != nullptr);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("IP-камеры (ONVIF)"));
        QCOMPARE(window->parentWidget(), &panel.window);
        window->close();
        // Getting the same pointer back shows that closing only hides the window. The tests that
        // close and reopen it depend on that.
        QCOMPARE(panel.Open(), window);
        // Opening the window only reads: nothing may be saved, checked or searched before the
        // operator asks for it.
        QCOMPARE(panel.control.calls, Calls{});
    }

    // Every camera with its state in words; a change of state shows with its detail.
    void theListShowsTheCamerasAndTheirStates() {
        Panel panel;
        panel.Open();
        QCOMPARE(panel.Rows(), (QStringList{"1|Въезд|127.0.0.1:8001|подключена",
                                            "2|Склад|https://127.0.0.1:8443|неверный пароль",
                                            "4||127.0.0.1|не подключена"}));
        auto* list = panel.Find<QTableWidget>("cameras");
        QCOMPARE(list->item(1, 3)->toolTip(), QStringLiteral("неверный пароль\nHTTP 401"));

        panel.control.Tell(4, SessionState::NoConnection, "Connection refused");
        panel.control.Tell(1, SessionState::Connecting);
        QCOMPARE(list->item(0, 3)->text(), QStringLiteral("подключение…"));
        QCOMPARE(list->item(2, 3)->text(), QStringLiteral("нет связи"));
        QCOMPARE(list->item(2, 3)->toolTip(), QStringLiteral("нет связи\nConnection refused"));
        // A refusal with the camera's own words, which stay as they came.
        panel.control.Tell(1, SessionState::Refused, "ContinuousMove: HTTP 500: Not possible");
        QCOMPARE(list->item(0, 3)->toolTip(),
                 QStringLiteral("камера отказала\nContinuousMove: HTTP 500: Not possible"));
    }

    // While the window is shown every listed camera that fails is tried again by itself.
    void theShownWindowWatchesTheCameras() {
        Panel panel;
        IpCamerasWindow* window = panel.Open();
        QVERIFY(panel.control.windowShown);
        window->hide();
        QVERIFY(!panel.control.windowShown);
    }

    // The selected camera's state is shown beside the editor and follows its changes, while
    // the edits in progress stay.
    void aChangeOfStateKeepsTheEdits() {
        Panel panel;
        panel.Open();
        panel.Select(4);
        panel.Type("name", "Двор");
        // The typed name is not saved yet. If the window refilled the editor on every change of
        // state, the name would fall back to the stored empty one.
        panel.control.Tell(4, SessionState::Refused, "Sender not authorized");
        QVERIFY(panel.Text("state").contains("камера отказала"));
        QVERIFY(panel.Text("state").contains("Sender not authorized"));
        QCOMPARE(panel.Find<QLineEdit>("name")->text(), QStringLiteral("Двор"));
        QVERIFY(panel.Find<QTableWidget>("cameras")->item(2, 0)->isSelected());
    }

    // The control's trouble text is a plain field that signals nothing, so the window has to read
    // it again on each opening. The test therefore closes the window, sets the text and opens it
    // once more.
    void passwordsThatCannotBeKeptAreSaid() {
        Panel panel;
        panel.Open();
        QVERIFY(!panel.Find<QLabel>("passwordTrouble")->isVisible());
        panel.ipCameras()->close();
        panel.control.passwordTrouble = "no secret service";
        panel.Open();
        QVERIFY(panel.Find<QLabel>("passwordTrouble")->isVisible());
        QVERIFY(panel.Text("passwordTrouble").contains("no secret service"));
    }

    // Selecting a camera never shows its password; the field is a password field.
    void thePasswordIsNeverPrefilled() {
        Panel panel;
        panel.Open();
        panel.Select(1);
        panel.Type("password", "secret");
        // A password typed for camera 1 and not saved must not stay in the field, or the next save
        // would give it to camera 2.
        panel.Select(2);
        auto* password = panel.Find<QLineEdit>("password");
        QCOMPARE(password->text(), QString());
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        // Shows that the editor really moved to camera 2, so the empty password field above is not
        // just a selection that failed.
        QCOMPARE(panel.Find<QLineEdit>("address")->text(),
                 QStringLiteral("https://127.0.0.1:8443"));
    }

    void saveHandsOverTheWholeList_data() {
        QTest::addColumn<int>("index");
        for (size_t i = 0; i < SaveCases().size(); ++i)
            QTest::newRow(SaveCases()[i].name) << static_cast<int>(i);
    }
    void saveHandsOverTheWholeList() {
        QFETCH(int, index);
        // The row carries only an index because the case itself holds functions, which are awkward
        // to pass through a test column.
        const SaveCase& test = SaveCases()[static_cast<size_t>(index)];
        Panel panel;
        // Copied before the window opens, so the expected list is worked out from the starting
        // state and not from anything the window did.
        std::vector<IpCamera> expected = panel.control.cameras;
        test.change(expected);
        panel.Open();
        test.edit(panel);
        panel.Click("save");
        QCOMPARE(panel.control.calls, test.calls);
        QVERIFY(panel.control.cameras == expected);
        // After a save the field is empty again, so a second save would not send the password once
        // more.
        QCOMPARE(panel.Find<QLineEdit>("password")->text(), QString());
        QCOMPARE(panel.Rows().size(), static_cast<int>(expected.size()));
    }

    // A number another camera has, or an address that is none, is refused in the window.
    void refusedEditsReachNothing_data() {
        QTest::addColumn<int>("selected");  // 0: a new camera
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::newRow("new on a taken number") << 0 << 2 << "127.0.0.9"
                                               << "Номер 2 уже занят";
        // The address in this row is valid, so only the number can be the reason for the refusal.
        QTest::newRow("moved onto a taken number") << 1 << 4 << "127.0.0.1"
                                                   << "Номер 4 уже занят";
        // Number 5 is free, so here and in the next row only the address can be at fault.
        QTest::newRow("no address") << 0 << 5 << ""
                                    << "Адрес не подходит";
        QTest::newRow("another scheme") << 0 << 5 << "rtsp://127.0.0.1"
                                        << "Адрес не подходит";
        // An address is a host with an optional scheme and port; a path after it is refused.
        QTest::newRow("a path") << 1 << 1 << "127.0.0.1/onvif"
                                << "Адрес не подходит";
        // Ports end at 65535, so 99999 cannot be one.
        QTest::newRow("a bad port") << 1 << 1 << "127.0.0.1:99999"
                                    << "Адрес не подходит";
    }
    // A refused save must hold back everything. A password is typed too, so the empty log proves
    // that neither the list nor the password went out.
    void refusedEditsReachNothing() {
        QFETCH(int, selected);
        QFETCH(int, number);
        QFETCH(QString, address);
        QFETCH(QString, message);
        Panel panel;
        panel.Open();
        if (selected == 0)
            panel.Click("add");
        else
            panel.Select(selected);
        // Set after the selection or "add", because both fill the editor and would overwrite the
        // values.
        panel.Find<QSpinBox>("number")->setValue(number);
        panel.Type("address", address);
        panel.Type("password", "p");
        panel.Click("save");
        QCOMPARE(panel.control.calls, Calls{});
        QVERIFY2(panel.Text("editorMessage").contains(message),
                 qPrintable(panel.Text("editorMessage")));
        QVERIFY(panel.Find<QLabel>("editorMessage")->isVisible());
    }

    // The camera keeps its own number; "Добавить" offers the first free one.
    void aCameraMayKeepItsNumber() {
        Panel panel;
        panel.Open();
        panel.Click("add");
        QCOMPARE(panel.Find<QSpinBox>("number")->value(), 3);
        panel.Select(2);
        panel.Find<QSpinBox>("number")->setValue(4);
        // The message appears as soon as the number changes, before any save. Camera 4 has no
        // name, so its address stands in for it.
        QVERIFY(panel.Text("editorMessage").contains("Номер 4 уже занят камерой «127.0.0.1»"));
        panel.Find<QSpinBox>("number")->setValue(2);
        // The camera's own number must not count as taken, or no listed camera could be saved
        // without renumbering it.
        QVERIFY(!panel.Find<QLabel>("editorMessage")->isVisible());
        panel.Click("save");
        QCOMPARE(panel.control.calls, Calls{"SetCameras"});
    }

    void removeDropsTheSelectedCamera() {
        Panel panel;
        panel.Open();
        // With nothing selected there is nothing to remove, so the button starts disabled.
        QVERIFY(!panel.Find<QPushButton>("remove")->isEnabled());
        panel.Select(2);
        panel.Click("remove");
        QCOMPARE(panel.control.calls, Calls{"SetCameras"});
        QCOMPARE(panel.Rows().size(), 2);
        // Camera 4 has moved up to position 1 and kept its number: removing a camera does not
        // renumber the others.
        QCOMPARE(panel.control.cameras.at(1).number, 4);
    }

    // "Проверить" hands over the typed settings and password and shows what the camera
    // offers: the profiles to choose from, and the move timeouts or their absence.
    void checkTriesTheTypedSettings() {
        Panel panel;
        panel.Open();
        panel.Select(1);
        panel.Type("address", "127.0.0.1:9000");
        panel.Type("user", "viewer");
        panel.Type("password", "typed");
        panel.Click("check");
        // The log holds the check and no SetCameras, so trying settings does not save them.
        QCOMPARE(panel.control.calls, Calls{"Check(typed)"});
        // The stored camera is the base: whatever the operator did not touch has to reach the
        // check as it was.
        IpCamera expected = panel.control.cameras[0];
        expected.address = "127.0.0.1:9000";
        expected.user = "viewer";
        QVERIFY(panel.control.checked.at(0) == expected);
        QVERIFY(panel.Text("state").contains("подключение…"));

        // A listed camera's change meanwhile does not replace the check's result.
        panel.control.Tell(1, SessionState::NoConnection);
        // Compared whole, not with contains(): the status of the listed camera must leave no trace
        // while the check is running.
        QCOMPARE(panel.Text("state"), QStringLiteral("Проверка: подключение…"));

        // The test plays the camera's answer by emitting the control's signal itself. Offer() has
        // a move timeout of 1 to 60 s and presets named 1, Ворота and Парковка, which the parts
        // below repeat.
        emit panel.control.CheckChanged({SessionState::Connected, {}, {}}, Offer());
        QVERIFY(panel.Text("state").contains("подключена"));
        const QString offer = panel.Text("offer");
        for (const char* part : {"Поворот и наклон: есть", "Трансфокатор: есть", "Фокус: нет",
                                 "Предустановки: 3 (1, Ворота, Парковка)",
                                 "Доп. команды: tt:Wiper|On, tt:Wiper|Off", "от 1 до 60 с"})
            QVERIFY2(offer.contains(QString::fromUtf8(part)), qPrintable(offer));
        auto* profile = panel.Find<QComboBox>("profile");
        // The two profiles of the offer plus one entry above them, so "main" is at index 1 and
        // "sub" at index 2.
        QCOMPARE(profile->count(), 3);
        QCOMPARE(profile->itemData(1).toString(), QStringLiteral("main"));
        profile->setCurrentIndex(2);

        onvif::CameraOffer noSelfStop = Offer();
        // An empty optional means that the camera gives no range for the move timeout, which the
        // window words as no stopping by itself.
        noSelfStop.moveTimeout.reset();
        emit panel.control.CheckChanged({SessionState::Connected, {}, {}}, noSelfStop);
        QVERIFY2(panel.Text("offer").contains("Тайм-аут движения: без самоостановки"),
                 qPrintable(panel.Text("offer")));
        // The second offer again names "main" as its profile; the operator's choice has to win
        // over it when the box is refilled.
        QCOMPARE(profile->currentData().toString(), QStringLiteral("sub"));  // the choice stays

        panel.Find<QLineEdit>("password")->clear();
        panel.Click("check");
        QCOMPARE(panel.control.calls.back(), "Check()");  // empty: the stored password
        // The chosen profile goes along with the next check although it was never saved.
        QCOMPARE(panel.control.checked.back().profileToken, QStringLiteral("sub"));
    }

    // A check that fails says why, and shows no offer.
    void aFailedCheckSaysWhy() {
        Panel panel;
        panel.Open();
        panel.Click("add");
        panel.Type("address", "127.0.0.1:1");
        panel.Click("check");
        // The empty offer stands for a camera that was never reached; its default values must not
        // be shown as missing features.
        emit panel.control.CheckChanged({SessionState::NoConnection, "Connection refused", {}}, {});
        QVERIFY(panel.Text("state").contains("нет связи"));
        QVERIFY(panel.Text("state").contains("Connection refused"));
        QVERIFY(!panel.Text("offer").contains("Поворот"));
    }

    // Presets named by words get numbers; a numbered one needs none; given numbers show again.
    void presetsWithWordsGetNumbers() {
        Panel panel;
        // Offers are keyed by device number, while cameras[2] in the next line is the same camera
        // 4 by its position.
        panel.control.offers[4] = Offer();
        panel.control.cameras[2].presetNumbers = {{"p3", 12}};
        panel.Open();
        panel.Select(4);
        auto* presets = panel.Find<QTableWidget>("presets");
        // p1 is called "1" and already has its number, so only p2 and p3 get rows, and row 0 is
        // p2.
        QCOMPARE(presets->rowCount(), 2);
        QCOMPARE(presets->item(0, 0)->text(), QStringLiteral("Ворота"));
        // 0 stands for "no number given". p3 comes with 12 from the stored camera.
        QCOMPARE(panel.Find<QSpinBox>("presetNumber0")->value(), 0);
        QCOMPARE(panel.Find<QSpinBox>("presetNumber1")->value(), 12);
        panel.Find<QSpinBox>("presetNumber0")->setValue(7);
        panel.Find<QSpinBox>("presetNumber1")->setValue(0);
        panel.Click("save");
        // p2 gets 7, and p3, set back to 0, disappears from the map instead of being stored with a
        // 0.
        QVERIFY((panel.control.cameras[2].presetNumbers == std::map<QString, int>{{"p2", 7}}));
    }

    // "Найти": the typed address is asked directly; each camera that answers once, with
    // "Добавить" filling a new camera's editor on the first free number.
    void aFoundCameraFillsTheEditor() {
        Panel panel;
        panel.Open();
        // The spaces around the address have to be trimmed: the log below shows the bare
        // 127.0.0.5.
        panel.Type("findHost", " 127.0.0.5 ");
        panel.Click("find");
        QCOMPARE(panel.control.calls, Calls{"Find(127.0.0.5)"});
        QCOMPARE(panel.Text("findState"), QStringLiteral("Поиск…"));
        QVERIFY(!panel.Find<QPushButton>("find")->isEnabled());
        emit panel.control.Found({"127.0.0.5:8000", "Купол", "urn:uuid:1"});
        emit panel.control.Found({"127.0.0.6", "", "urn:uuid:2"});
        // The same camera answers a second time, as happens in a network search. It must not get a
        // second row, so three answers count as two.
        emit panel.control.Found({"127.0.0.5:8000", "Купол", "urn:uuid:1"});
        emit panel.control.FindFinished();
        QCOMPARE(panel.Text("findState"), QStringLiteral("Найдено: 2"));
        QVERIFY(panel.Find<QPushButton>("find")->isEnabled());

        // Camera 1 is selected on purpose, so that adding a found camera has to leave it.
        // Otherwise a save would overwrite camera 1.
        panel.Select(1);
        panel.Click("addFound0");
        QCOMPARE(panel.Find<QLineEdit>("address")->text(), QStringLiteral("127.0.0.5:8000"));
        QCOMPARE(panel.Find<QLineEdit>("name")->text(), QStringLiteral("Купол"));
        QCOMPARE(panel.Find<QSpinBox>("number")->value(), 3);
        QVERIFY(!panel.Find<QPushButton>("remove")->isEnabled());  // a new camera, not camera 1

        auto* found = panel.Find<QTableWidget>("found");
        // Emitted directly instead of clicking at a position in the table; row 1 is the second
        // camera found, the one without a name.
        emit found->cellDoubleClicked(1, 0);
        QCOMPARE(panel.Find<QLineEdit>("address")->text(), QStringLiteral("127.0.0.6"));
        panel.Click("save");
        QCOMPARE(panel.control.cameras.at(2).address, QStringLiteral("127.0.0.6"));
        // Still 3: the first found camera only filled the editor and was never saved, so it used
        // up no number.
        QCOMPARE(panel.control.cameras.at(2).number, 3);
    }

    // From the keyboard alone: with nothing listed the search's address field has the focus,
    // Enter there searches (not again while it runs), Enter on a found row fills the editor
    // and moves to the device number, Enter in a field of the editor saves.
    void aCameraAddedFromTheKeyboard() {
        Panel panel;
        // Done after the Panel is built and without a signal, so it only works because the window
        // reads the list when it opens.
        panel.control.cameras.clear();
        IpCamerasWindow* window = panel.Open();
        auto* host = panel.Find<QLineEdit>("findHost");
        // Asks the window for its focus widget, not the application, so the check does not depend
        // on the window being active.
        QCOMPARE(window->focusWidget(), host);
        QTest::keyClicks(host, "127.0.0.5");
        QTest::keyClick(host, Qt::Key_Return);
        // The search is still running, so this second Enter must be ignored: the log below has one
        // Find.
        QTest::keyClick(host, Qt::Key_Return);
        QCOMPARE(panel.control.calls, Calls{"Find(127.0.0.5)"});
        emit panel.control.Found({"127.0.0.5:8000", "Купол", "urn:uuid:1"});
        emit panel.control.Found({"127.0.0.6", "", "urn:uuid:2"});
        emit panel.control.FindFinished();

        auto* found = panel.Find<QTableWidget>("found");
        found->setCurrentCell(1, 0);
        QTest::keyClick(found, Qt::Key_Return);
        QCOMPARE(panel.Find<QLineEdit>("address")->text(), QStringLiteral("127.0.0.6"));
        auto* number = panel.Find<QSpinBox>("number");
        QCOMPARE(window->focusWidget(), number);
        QTest::keyClicks(number, "6");
        // 6 and not, say, 16: moving to the field has to select the number offered there, so that
        // the typed digit replaces it.
        QCOMPARE(number->value(), 6);
        panel.Type("user", "operator");
        panel.Type("password", "x");
        QTest::keyClick(panel.Find<QLineEdit>("password"), Qt::Key_Return);
        QCOMPARE(panel.control.calls,
                 (Calls{"Find(127.0.0.5)", "SetCameras", "SetPassword(6, x)"}));
        QCOMPARE(panel.control.cameras.size(), size_t{1});
        QCOMPARE(panel.control.cameras[0].address, QStringLiteral("127.0.0.6"));
        QCOMPARE(panel.control.cameras[0].user, QStringLiteral("operator"));
        // Enter in a dialog often presses a default button and closes it; here it saves and the
        // window stays for the next camera.
        QVERIFY(window->isVisible());
    }

    // With cameras listed the window opens on the list, not on the search.
    void theSearchTakesTheFocusOnlyWithNothingListed() {
        Panel panel;
        IpCamerasWindow* window = panel.Open();
        QVERIFY(window->focusWidget() != panel.Find<QLineEdit>("findHost"));
    }

    // A changed certificate says so and shows both fingerprints; trusting pins the shown one.
    void aCertificateToTrust_data() {
        QTest::addColumn<SessionState>("state");
        QTest::addColumn<bool>("changed");
        QTest::newRow("new") << SessionState::CertificateUnknown << false;
        QTest::newRow("changed") << SessionState::CertificateChanged << true;
    }
    // Camera 2 has kPinned from the start, and each row reports kShown for it. The state alone
    // decides whether this is a first certificate or a replaced one.
    void aCertificateToTrust() {
        QFETCH(SessionState, state);
        QFETCH(bool, changed);
        Panel panel;
        panel.Open();
        panel.Select(2);
        auto* box = panel.Find<QWidget>("certificate");
        // Camera 2 starts with a wrong password, which is no matter of certificates, so the box
        // has to be hidden at first.
        QVERIFY(!box->isVisible());
        panel.control.Tell(2, state, "", kShown);
        QVERIFY(box->isVisible());
        const QString text = panel.Text("certificateText");
        QVERIFY2(text.contains("FF EE DD CC BB AA 99 88"), qPrintable(text));
        QCOMPARE(text.contains("изменился"), changed);
        // The pinned fingerprint is shown for comparison only after a change; for a new
        // certificate it must stay out of the text.
        QCOMPARE(text.contains("0A 1B 2C 3D"), changed);
        panel.Click("trust");
        // The text shows the fingerprint in capital pairs with spaces, but the control has to
        // receive it exactly as it came.
        QCOMPARE(panel.control.calls, Calls{"TrustCertificate(2, " + std::string(kShown) + ")"});
        panel.control.Tell(2, SessionState::Connected);
        QVERIFY(!box->isVisible());
    }

    // A check's certificate can be trusted only for the listed camera at its listed address:
    // another address, or a camera not saved yet, has nothing to pin it to.
    void aCheckedCertificate_data() {
        QTest::addColumn<int>("selected");  // 0: a new camera
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("canTrust");
        QTest::newRow("the listed address") << 2 << "https://127.0.0.1:8443" << true;
        QTest::newRow("another address") << 2 << "https://127.0.0.3" << false;
        // The address is that of listed camera 2, yet this is a new camera: a matching address
        // alone is not enough to allow trusting.
        QTest::newRow("a new camera") << 0 << "https://127.0.0.1:8443" << false;
    }
    void aCheckedCertificate() {
        QFETCH(int, selected);
        QFETCH(QString, address);
        QFETCH(bool, canTrust);
        Panel panel;
        panel.Open();
        if (selected == 0)
            panel.Click("add");
        else
            panel.Select(selected);
        panel.Type("address", address);
        panel.Click("check");
        emit panel.control.CheckChanged({SessionState::CertificateUnknown, {}, kShown}, {});
        // The box is shown in every row. Where nothing can be pinned, the button is disabled and
        // the text tells the operator to save first.
        QVERIFY(panel.Find<QWidget>("certificate")->isVisible());
        QCOMPARE(panel.Find<QPushButton>("trust")->isEnabled(), canTrust);
        QCOMPARE(panel.Text("certificateText").contains("сохраните"), !canTrust);
        if (canTrust) {
            panel.Click("trust");
            // Only the last call is compared, because the check is already in the log.
            QCOMPARE(panel.control.calls.back(),
                     "TrustCertificate(2, " + std::string(kShown) + ")");
        }
    }

    // The device number field: green while its IP camera is connected, red while it cannot
    // be driven, plain while it connects and for a number that is no IP camera; the tooltip
    // says why.
    void theDeviceFieldLamp_data() {
        // The look travels as an int, so that only SessionState has to be declared as a metatype.
        QTest::addColumn<SessionState>("state");
        QTest::addColumn<int>("look");
        QTest::addColumn<QString>("tip");
        using Look = DeviceFieldLamp::Look;
        QTest::newRow("connected")
            << SessionState::Connected << int(Look::Connected) << "IP-камера 2 «Склад»: подключена";
        QTest::newRow("idle") << SessionState::Idle << int(Look::Neutral)
                              << "IP-камера 2 «Склад»: не подключена";
        QTest::newRow("connecting") << SessionState::Connecting << int(Look::Neutral)
                                    << "IP-камера 2 «Склад»: подключение…";
        QTest::newRow("no connection") << SessionState::NoConnection << int(Look::Trouble)
                                       << "IP-камера 2 «Склад»: нет связи\ntimed out";
        QTest::newRow("wrong password") << SessionState::WrongPassword << int(Look::Trouble)
                                        << "IP-камера 2 «Склад»: неверный пароль\ntimed out";
        QTest::newRow("refused") << SessionState::Refused << int(Look::Trouble)
                                 << "IP-камера 2 «Склад»: камера отказала\ntimed out";
        QTest::newRow("new certificate") << SessionState::CertificateUnknown << int(Look::Trouble)
                                         << "IP-камера 2 «Склад»: новый сертификат\ntimed out";
        QTest::newRow("changed certificate")
            << SessionState::CertificateChanged << int(Look::Trouble)
            << "IP-камера 2 «Склад»: сертификат изменился\ntimed out";
    }
    void theDeviceFieldLamp() {
        QFETCH(SessionState, state);
        QFETCH(int, look);
        QFETCH(QString, tip);
        Panel panel;
        // The number is then selected on a shown and active window, so the colours below are those
        // the operator sees.
        QVERIFY(ShowActive(panel.window));
        QLineEdit* field = panel.DeviceField();
        auto* lamp = field->findChild<DeviceFieldLamp*>();
        QVERIFY(lamp != nullptr);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Connected);  // camera 1 at the start
        const QColor plain = panel.fieldFrame;

        // Only states with a bad tone get a detail, which matches the rows: those with the Trouble
        // look expect the second line "timed out".
        const bool hasDetail = ToneOf(state) == StateTone::Bad;
        // Written straight into the fake without a signal; selecting the device in the next step
        // is what makes the lamp read it.
        panel.control.statuses[2] = {
            state, hasDetail ? QStringLiteral("timed out") : QString(), {}};
        panel.window.SelectDevice(2);
        // Confirms that the selection really reached the session, so the lamp is judged for device
        // 2 and not for a refused change.
        QCOMPARE(panel.rig.session.deviceAddress, uint8_t(2));
        QCOMPARE(int(lamp->Shown()), look);
        QCOMPARE(field->toolTip(), tip);
        const QColor frame = FrameColour(field);
        if (look == int(DeviceFieldLamp::Look::Connected))
            QVERIFY2(frame.green() > 120 && frame.red() < 100, qPrintable(frame.name()));
        else if (look == int(DeviceFieldLamp::Look::Trouble))
            QVERIFY2(frame.red() > 180 && frame.green() < 100, qPrintable(frame.name()));
        else
            QCOMPARE(frame, plain);

        // A number that is no IP camera: the field as it always was.
        panel.window.SelectDevice(3);
        // Neutral and Plain share the same frame. They differ in the tooltip, which for a number
        // without a camera has to be the original one again.
        QCOMPARE(int(lamp->Shown()), int(DeviceFieldLamp::Look::Plain));
        QCOMPARE(field->toolTip(), panel.fieldTip);
        QCOMPARE(field->styleSheet(), panel.fieldStyle);
        QCOMPARE(FrameColour(field), plain);
    }

    // The lamp follows the camera's state while its number is selected, and only that camera.
    void theLampFollowsTheSelectedCamera() {
        Panel panel;
        QVERIFY(ShowActive(panel.window));
        QLineEdit* field = panel.DeviceField();
        auto* lamp = field->findChild<DeviceFieldLamp*>();
        panel.window.SelectDevice(4);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Neutral);
        QCOMPARE(field->toolTip(), QStringLiteral("IP-камера 4: не подключена"));
        panel.control.Tell(4, SessionState::Connected);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Connected);
        panel.control.Tell(1, SessionState::NoConnection);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Connected);
        panel.control.Tell(4, SessionState::NoConnection, "Host unreachable");
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Trouble);
        QCOMPARE(field->toolTip(), QStringLiteral("IP-камера 4: нет связи\nHost unreachable"));
        panel.control.Tell(4, SessionState::Refused, "GotoPreset: HTTP 400");
        QCOMPARE(field->toolTip(),
                 QStringLiteral("IP-камера 4: камера отказала\nGotoPreset: HTTP 400"));
        // The selected number is the camera tried again by itself while it fails.
        QCOMPARE(panel.control.selected, 4);
        // The camera saved away from number 4 leaves the field plain.
        panel.control.cameras.pop_back();
        emit panel.control.CameraChanged(4);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Plain);
    }
};

// Provides main() with a QApplication and runs the private slots. The .moc include after it is
// needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(IpCamerasWindowTest)
#include "IpCamerasWindowTest.moc"
