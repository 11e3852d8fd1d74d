// The window "Предустановки" over a fake IpCameraControl and the profile: an IP camera's
// presets as its drive numbers them, the buttons it cannot serve, go to by double-click and
// Enter, names kept where they live, the list following the device number, and the name of
// the typed number in the extended panel's preset field.
#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include "support/FakeIpCameraControl.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/PanelControls.h"
#include "ui/WindowContexts.h"
#include "ui/presets/CameraPresetBook.h"
#include "ui/presets/DeviceFieldSelection.h"
#include "ui/presets/PresetsEntry.h"

namespace {

// Motion and stop calls are swallowed. Actions are kept with their arguments in call order, so a
// test can compare the whole list and catch an extra call as well as a missing one.
class RecordingInput final : public CameraInput {
public:
    void StartMotion(const MotionRequest&) override {}
    void Stop() override {}
    void StopDevice(uint8_t) override {}
    void RunAction(Action action, int argument) override { actions.emplace_back(action, argument); }
    std::vector<std::pair<Action, int>> actions;
};

constexpr int kIpCamera = 2;
constexpr int kPelcoCamera = 7;

struct Rig {
    // Token "a" gets number 5 from presetNumbers, while "16" and "99" have no entry there and
    // count as their own numbers. Token "b" has neither, so it stands for a preset the drive
    // cannot number.
    Rig() {
        IpCamera camera;
        camera.number = kIpCamera;
        camera.address = QStringLiteral("127.0.0.1:8001");
        camera.presetNumbers = {{"a", 5}};
        control.cameras = {camera};
        onvif::CameraOffer offer;
        offer.presets = {
            {"16", "Preset 16"}, {"a", "Ворота"}, {"b", "Парковка 2"}, {"99", "Start auto scan"}};
        control.offers[kIpCamera] = offer;
        // This comes last, in the body, because it needs the window, the book and the input
        // already built. What it returns is called later to reach the presets' window.
        presets = AddPresetsEntry(window, book, DeviceFieldSelection::Of(window), input);
    }
    // The device number is typed before the menu action runs, so the window opens on that camera.
    // The action is found by its caption, and if none matches, nothing is triggered.
    PresetsWindow* Open(int camera) {
        DeviceField()->setText(QString::number(camera));
        for (QAction* action : window.actions())
            if (action->text() == QStringLiteral("Предустановки…")) action->trigger();
        return presets();
    }
    QLineEdit* DeviceField() {
        return Control<QLineEdit>(&window, MainWindowControl::kDeviceNumber);
    }
    // Call Open first: the result of presets() is used here without a null check.
    template <class T>
    T* Find(const QString& name) {
        return presets()->findChild<T*>(name);
    }
    // Each row as "number|name|speed".
    QStringList Rows() { return TableRows(Find<QTableWidget>("presets")); }
    // Gives -1 for a number not in the list. The tests pass the result straight to item() or
    // selectRow(), so they ask for numbers the camera has.
    int RowOf(const QString& number) {
        auto* list = Find<QTableWidget>("presets");
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 0)->text() == number) return row;
        return -1;
    }
    void Rename(int number, const QString& name) {
        Find<QSpinBox>("number")->setValue(number);
        Find<QLineEdit>("name")->setText(name);
        QTest::mouseClick(Find<QPushButton>("rename"), Qt::LeftButton);
    }

    PanelRig rig;
    // Before the window, whose presets' window uses them until it goes.
    FakeIpCameraControl control;
    QTemporaryDir pictureRoot;
    // The book is built from the control, the profile and the picture folder, so it must be
    // declared after all three. Members are destroyed in reverse order, so it also goes before
    // them.
    CameraPresetBook book{control, rig.profile, PresetPictures(pictureRoot.path())};
    RecordingInput input;
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
    PresetsWindowLookup presets;
};

}  // namespace

class PresetsWindowTest : public QObject {
    Q_OBJECT

private slots:
    // The offer comes as 16, a, b, 99 but the rows stand as 5, 16, 99: they are sorted by drive
    // number, and the preset without a number goes last under a dash.
    void AnIpCamerasPresetsAsItsDriveNumbersThemAndTheButtonsItCannotServe() {
        Rig rig;
        QVERIFY(rig.Open(kIpCamera) != nullptr);
        QCOMPARE(rig.presets()->windowTitle(), QStringLiteral("Предустановки"));
        QCOMPARE(rig.Rows(), (QStringList{"5|Ворота||", "16|Preset 16||", "99|Start auto scan||",
                                          "—|Парковка 2||"}));
        const QString note = rig.Find<QLabel>("note")->text();
        QVERIFY2(note.contains("«Auto Scan Off» и «Off»") && note.contains("«Лев.Гр»") &&
                     note.contains("Меню") && !note.contains("Скор.1–3"),
                 qPrintable(note));
        QVERIFY(rig.Find<QSpinBox>("speed")->isEnabled());
    }

    void DoubleClickAndEnterGoToThePreset() {
        Rig rig;
        // The click position below comes from the list's layout, so the window has to be on screen
        // first.
        QVERIFY(QTest::qWaitForWindowExposed(rig.Open(kIpCamera)));
        auto* list = rig.Find<QTableWidget>("presets");
        const int row = rig.RowOf("16");
        const QRect cell = list->visualItemRect(list->item(row, 1));
        // A double click is a press and release, then the second press as a double click.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // Another row is selected before Enter, so the second action must carry 5. If Enter reused
        // the double-clicked row, 16 would appear twice.
        list->selectRow(rig.RowOf("5"));
        QTest::keyClick(list, Qt::Key_Return);
        // Exactly two entries are expected, so the single click that precedes the double click
        // must send nothing by itself.
        const std::vector<std::pair<Action, int>> expected{{Action::GoToPreset, 16},
                                                           {Action::GoToPreset, 5}};
        QCOMPARE(rig.input.actions, expected);
    }

    void AnIpCamerasNameGoesToItsControlByToken() {
        Rig rig;
        rig.Open(kIpCamera);
        rig.Rename(16, QStringLiteral("Въезд"));
        // No token of this camera has number 40, so the control gets no call for it and the
        // message names the number instead.
        rig.Rename(40, QStringLiteral("Нет такой"));
        QCOMPARE(rig.control.calls, (std::vector<std::string>{"NamePreset(2, 16, Въезд)"}));
        QVERIFY(rig.Find<QLabel>("message")->text().contains("40"));
    }

    // Storing sends SetPreset at once, but the name needs a token that does not exist yet. It is
    // held until a CameraChanged shows a token numbered 40, then sent once.
    void ANameTypedForANewPresetWaitsForItsToken() {
        Rig rig;
        rig.Open(kIpCamera);
        rig.Find<QSpinBox>("number")->setValue(40);
        rig.Find<QLineEdit>("name")->setText(QStringLiteral("Склад"));
        QTest::mouseClick(rig.Find<QPushButton>("store"), Qt::LeftButton);
        const std::vector<std::pair<Action, int>> stored{{Action::SetPreset, 40}};
        QCOMPARE(rig.input.actions, stored);
        QVERIFY(rig.control.calls.empty());
        // The camera answered with its new token, which is preset 40 from now on.
        rig.control.cameras[0].presetNumbers["slot-9"] = 40;
        rig.control.offers[kIpCamera].presets.push_back({"slot-9", "Preset 31"});
        // Both the number and the offer are in place before the signal, because what handles it
        // looks up the new token at that moment.
        emit rig.control.CameraChanged(kIpCamera);
        QCOMPARE(rig.control.calls, (std::vector<std::string>{"NamePreset(2, slot-9, Склад)"}));
        // The same news again must not repeat the call: the waiting name is dropped once it has
        // been sent.
        emit rig.control.CameraChanged(kIpCamera);
        QCOMPARE(rig.control.calls.size(), 1U);
    }

    void AnIpCamerasRecallSpeedGoesToItsControlByToken() {
        Rig rig;
        rig.Open(kIpCamera);
        auto* speed = rig.Find<QSpinBox>("speed");
        rig.Find<QSpinBox>("number")->setValue(5);
        speed->setValue(40);
        // Setting the value from code does not make a spin box emit editingFinished, so the end of
        // the edit is signalled by hand.
        emit speed->editingFinished();
        speed->setValue(0);  // the camera's own again
        emit speed->editingFinished();
        // Number 5 is translated to its token "a", and a speed of 0 reaches the control as no
        // speed at all.
        QCOMPARE(rig.control.calls, (std::vector<std::string>{"SetPresetSpeed(2, a, 40)",
                                                              "SetPresetSpeed(2, a, none)"}));
    }

    void APelcoCamerasNamesLiveInTheProfileAndItHasNoSpeed() {
        Rig rig;
        rig.Open(kPelcoCamera);
        QVERIFY(rig.Rows().isEmpty());
        QVERIFY(!rig.Find<QSpinBox>("speed")->isEnabled());
        QVERIFY(!rig.Find<QSpinBox>("speed")->toolTip().isEmpty());
        const QString longName(80, QChar(u'Я'));
        rig.Rename(3, QStringLiteral("Склад"));
        rig.Find<QLineEdit>("name")->setText(longName);
        // The field holds kPresetNameLength of the 80 letters. That text was typed but never
        // submitted, so the row below still shows the earlier name.
        QCOMPARE(rig.Find<QLineEdit>("name")->text().size(), kPresetNameLength);
        QCOMPARE(rig.Rows(), QStringList{"3|Склад||"});
        // Another book over the same profile reads it back; another camera has none.
        CameraPresetBook again(rig.control, rig.rig.profile, PresetPictures(QString()));
        QCOMPARE(again.NameOf(kPelcoCamera, 3), QStringLiteral("Склад"));
        QCOMPARE(again.NameOf(kPelcoCamera + 1, 3), QString());
        // The number field still holds 3 from the rename, so that is the preset being cleared.
        QTest::mouseClick(rig.Find<QPushButton>("clear"), Qt::LeftButton);
        QVERIFY(rig.Rows().isEmpty());
    }

    void APictureIsKeptSmallAndAFailedOneSaysWhy() {
        Rig rig;
        rig.Open(kIpCamera);
        QImage shot(640, 360, QImage::Format_RGB32);
        shot.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && shot.save(&buffer, "JPEG"));
        emit rig.control.PresetPictured(kIpCamera, "16", jpeg, {});
        auto* list = rig.Find<QTableWidget>("presets");
        QVERIFY(!list->item(rig.RowOf("16"), 2)->icon().isNull());
        QVERIFY(list->item(rig.RowOf("5"), 2)->icon().isNull());
        // The folder's own name is not assumed, just that one folder was made. The file inside it
        // is named by the preset's token.
        const QStringList kept =
            QDir(rig.pictureRoot.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(kept.size(), 1);
        const QImage small(rig.pictureRoot.path() + '/' + kept.front() + "/16.jpg");
        // 640x360 shrinks to 160x90, a quarter of each side, so the proportions are kept.
        QCOMPARE(small.size(), QSize(160, 90));

        // A failed picture arrives as empty data with the reason as text.
        emit rig.control.PresetPictured(kIpCamera, "a", {}, "HTTP 403");
        QVERIFY(rig.Find<QLabel>("message")->text().contains("HTTP 403"));
        rig.Find<QSpinBox>("number")->setValue(5);
        QTest::mouseClick(rig.Find<QPushButton>("picture"), Qt::LeftButton);
        QCOMPARE(rig.control.calls, (std::vector<std::string>{"TakeSnapshot(2, a)"}));
        // A Pelco camera gives no pictures.
        rig.DeviceField()->setText(QString::number(kPelcoCamera));
        QVERIFY(!rig.Find<QPushButton>("picture")->isEnabled());
    }

    void TheListFollowsTheDeviceNumber() {
        Rig rig;
        // The name is put into the book before the window exists, so the later switch to this
        // camera has a row to show without the window being reopened.
        rig.book.Rename(kPelcoCamera, 3, QStringLiteral("Склад"));
        rig.Open(kIpCamera);
        QCOMPARE(rig.Rows().size(), 4);
        rig.DeviceField()->setText(QString::number(kPelcoCamera));
        QCOMPARE(rig.Rows(), QStringList{"3|Склад||"});
        QCOMPARE(rig.Find<QLabel>("camera")->text(), QStringLiteral("Камера 7"));
    }

    void TheExtendedPanelShowsTheTypedNumbersName() {
        Rig rig;
        rig.rig.settings.FlagCom = 1;
        rig.rig.settings.FlagLan = 0;
        rig.book.Rename(kPelcoCamera, 3, QStringLiteral("Склад"));
        rig.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rig.window));
        rig.DeviceField()->setText(QString::number(kPelcoCamera));
        QTest::mouseClick(Control<QWidget>(&rig.window, MainWindowControl::kOpenPanel),
                          Qt::LeftButton);
        ExtWindowDlg* panel = rig.window.Panel();
        QVERIFY(panel != nullptr);
        auto* field = Control<QLineEdit>(panel, PanelControl::kPresetField);
        field->setText(QStringLiteral("3"));
        QCOMPARE(field->toolTip(), QStringLiteral("Склад"));
        field->setText(QStringLiteral("4"));
        // Number 4 has no name, so the tooltip of the previous number must be cleared, not left
        // standing.
        QCOMPARE(field->toolTip(), QString());
        // An IP camera's name that only says its number is no name.
        rig.DeviceField()->setText(QString::number(kIpCamera));
        field->setText(QStringLiteral("16"));
        QCOMPARE(field->toolTip(), QString());
        field->setText(QStringLiteral("5"));
        QCOMPARE(field->toolTip(), QStringLiteral("Ворота"));
    }
};

QTEST_MAIN(PresetsWindowTest)
#include "PresetsWindowTest.moc"
