// The window "Камеры" over the program's routes on recording links: what "Сохранить" puts into
// the table, the routes and the profile, the refusals said in the window (never a box), the stop
// before a moving camera's route changes, a number the IP cameras also list, and the lamp of a
// table camera whose line failed.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include "app/CameraTableStore.h"
#include "support/FakeIpCameraControl.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/WindowContexts.h"
#include "ui/cameras/CamerasEntry.h"
#include "ui/onvif/DeviceFieldLamp.h"

using Events = std::vector<std::string>;

namespace {

// Drives the cameras window through its named widgets and then reads back what each click changed:
// the routing table, the saved profile, the list's rows and a log of the frames put on recorded
// serial lines. Panel builds a fresh set for each test: the rig, a fake control listing IP camera
// 7, the main window and the action that opens the cameras window. Every test calls Open first,
// since Find and the helpers over it search the opened window. Edit then fills the editor and Save
// clicks its button, and tests of motion clear the log just before the step they check.
struct Panel {
    Panel() {
        IpCamera onvif;
        onvif.number = 7;
        onvif.name = QStringLiteral("Ворота");
        onvif.address = QStringLiteral("127.0.0.1:8080");
        control.cameras = {onvif};
        // Makes COM2 the panel's own line, which the refusal test then tries to give to a table
        // camera. It is set before AddCamerasEntry, so the window starts from finished settings.
        rig.settings.ComPort = 2;
        cameras = AddCamerasEntry(window, CamerasContextOf(rig, &control), rig.selected);
    }

    // Goes in as the operator does, by triggering the action with exactly this text, and then asks
    // the lookup for the window. With no matching action nothing is triggered, so a changed menu
    // text has to be changed here too.
    CamerasWindow* Open() {
        for (QAction* action : window.actions())
            if (action->text() == QStringLiteral("Камеры…")) action->trigger();
        return cameras();
    }
    // A name that matches nothing, or a widget of another type, gives null. Callers use the result
    // at once, so the warning is what names the missing widget in the test's output.
    template <class T>
    T* Find(const char* name) {
        T* found = cameras()->findChild<T*>(QLatin1String(name));
        if (found == nullptr) qWarning("no %s", name);
        return found;
    }
    // A serial camera typed into the editor.
    void Edit(int number, const QString& port, int wire = 0) {
        Find<QSpinBox>("tableNumber")->setValue(number);
        Find<QLineEdit>("tableName")->setText(QStringLiteral("Купол"));
        Find<QComboBox>("tableLink")->setCurrentIndex(0);
        Find<QLineEdit>("tablePort")->setText(port);
        // Wire 0 leaves the address field as the editor has it. Camera 3 saved without a wire
        // address sends its frames to 03; with wire 30 they carry 1E.
        if (wire != 0) Find<QSpinBox>("tableWireAddress")->setValue(wire);
    }
    void Save() { QTest::mouseClick(Find<QPushButton>("saveCamera"), Qt::LeftButton); }
    QString Message() { return Find<QLabel>("cameraMessage")->text(); }
    QStringList Rows() { return TableRows(Find<QTableWidget>("allCameras")); }
    void SelectRow(int row) { Find<QTableWidget>("allCameras")->selectRow(row); }
    // The ONVIF page's row whose first column reads number.
    void SelectOnvifRow(const QString& number) {
        // This table is named cameras and is not allCameras, which Rows and SelectRow use. A
        // number that no row has leaves the selection as it was.
        auto* list = Find<QTableWidget>("cameras");
        for (int row = 0; row < list->rowCount(); ++row)
            if (list->item(row, 0)->text() == number) list->selectRow(row);
    }

    // Members are built from the top and destroyed from the bottom, so the rig is there before the
    // window takes its context and outlives what is built on it.
    PanelRig rig;
    // Before the window: its ONVIF page tells the cameras when it hides, also as it goes.
    FakeIpCameraControl control;
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
    CamerasWindowLookup cameras;
};

}  // namespace

class CamerasWindowTest : public QObject {
    Q_OBJECT

private slots:
    void aSavedCameraIsInTheRoutesTheProfileAndTheList() {
        Panel panel;
        QVERIFY(panel.Open() != nullptr);
        QCOMPARE(panel.cameras()->windowTitle(), QStringLiteral("Камеры"));
        panel.Edit(3, QStringLiteral("/dev/ttyUSB1"), 30);
        panel.Save();
        QCOMPARE(panel.Message(), QStringLiteral("Сохранено"));
        const CameraEntry* entry = panel.rig.routes.Table().Find(3);
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->wireAddress, 30);
        // The table is read back from the profile and compared whole with the one in use, so a
        // field that is routed but not saved fails here.
        QCOMPARE(LoadCameraTable(panel.rig.profile), panel.rig.routes.Table());
        QCOMPARE(panel.Rows(), (QStringList{"3|Купол|Pelco D|/dev/ttyUSB1, 9600 бит/с, RTS|готова",
                                            "7|Ворота|ONVIF|127.0.0.1:8080|не подключена"}));
        // The motion is asked of number 3, while the frame carries wire address 30, that is 1E.
        // Speed 49 goes out as 1F, and the last byte is the sum 1E + 00 + 04 + 1F + 00 = 41.
        panel.rig.session.deviceAddress = 3;
        panel.rig.log.Clear();
        panel.rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        QCOMPARE(panel.rig.log.Events(), Events{"line /dev/ttyUSB1.send FF 1E 00 04 1F 00 41"});
    }

    // The hold settings typed in the editor reach the entry, and come back when it is shown.
    void theHoldSettingsAreEditedWithTheCamera() {
        Panel panel;
        panel.Open();
        panel.Edit(3, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(panel.Find<QSpinBox>("tableRenew")->value(), 0);
        QCOMPARE(panel.Find<QSpinBox>("tableRenew")->text(), QStringLiteral("0 — никогда"));
        panel.Find<QSpinBox>("tableRenew")->setValue(5);
        // Index 2 has to stand for StopMethod::Both, so reordering the box's items breaks the
        // entry compared below.
        panel.Find<QComboBox>("tableStopMethod")->setCurrentIndex(2);
        panel.Find<QCheckBox>("tableCheckStop")->setChecked(true);
        panel.Save();
        const CameraEntry* entry = panel.rig.routes.Table().Find(3);
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->hold, (HoldSettings{5, StopMethod::Both, true}));
        // This 0 is never saved. Going to row 1, the IP camera, and back to row 0 makes the editor
        // load the entry again, so a 5 shows that the stored value replaced the typed one.
        panel.Find<QSpinBox>("tableRenew")->setValue(0);
        panel.SelectRow(1);
        panel.SelectRow(0);
        QCOMPARE(panel.Find<QSpinBox>("tableRenew")->value(), 5);
        QCOMPARE(panel.Find<QComboBox>("tableStopMethod")->currentText(), QStringLiteral("оба"));
    }

    void refusalsAreSaidInTheWindow_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("said");
        QTest::newRow("the panel's own line")
            << 4 << QStringLiteral("COM2")
            << QStringLiteral("Это собственная линия панели: используйте диалог настройки");
        QTest::newRow("no port") << 4 << QString()
                                 << QStringLiteral("Укажите последовательный порт");
        QTest::newRow("a number taken")
            << 3 << QStringLiteral("/dev/ttyUSB2")
            << QStringLiteral("Номер 3 уже занят другой камерой таблицы");
    }
    void refusalsAreSaidInTheWindow() {
        QFETCH(int, number);
        QFETCH(QString, port);
        QFETCH(QString, said);
        Panel panel;
        panel.Open();
        panel.Edit(3, QStringLiteral("/dev/ttyUSB1"));
        panel.Save();
        // Starts a new camera, so that the next Save adds an entry instead of changing camera 3.
        // Without it the number 3 of the last data row would be the camera's own and nothing would
        // clash.
        QTest::mouseClick(panel.Find<QPushButton>("newCamera"), Qt::LeftButton);
        panel.Edit(number, port);
        panel.Save();
        QCOMPARE(panel.Message(), said);
        QCOMPARE(panel.rig.routes.Table().entries.size(), size_t{1});
        QVERIFY(panel.rig.boxes.Boxes().empty());
    }

    void aCameraEditedOrRemovedWhileItMovesIsStoppedFirst() {
        Panel panel;
        panel.Open();
        panel.Edit(3, QStringLiteral("/dev/ttyUSB1"));
        panel.Save();
        panel.rig.session.deviceAddress = 3;
        panel.rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        // The starting frame leaves the log, but camera 3 still counts as moving, which is what
        // makes the save below send a stop.
        panel.rig.log.Clear();
        panel.SelectRow(0);
        panel.Find<QLineEdit>("tablePort")->setText(QStringLiteral("/dev/ttyUSB2"));
        panel.Save();
        panel.rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        // The stop goes to ttyUSB1, where the camera was moving, and the next motion to ttyUSB2.
        // Were the route changed first, the stop would go out on the new line and the camera on
        // the old one would run on.
        QCOMPARE(panel.rig.log.Events(), (Events{"line /dev/ttyUSB1.send FF 03 00 00 00 00 03",
                                                 "line /dev/ttyUSB2.send FF 03 00 04 1F 00 26"}));
        // The motion just started on ttyUSB2 is still going, so the removal has to send its stop
        // there while the route exists.
        panel.rig.log.Clear();
        QTest::mouseClick(panel.Find<QPushButton>("removeCamera"), Qt::LeftButton);
        QCOMPARE(panel.Message(), QStringLiteral("Камера удалена"));
        QVERIFY(panel.rig.routes.Table().entries.empty());
        QCOMPARE(panel.rig.log.Events(), Events{"line /dev/ttyUSB2.send FF 03 00 00 00 00 03"});
    }

    void aNumberTheIpCamerasListIsIgnoredInTheTable() {
        Panel panel;
        // The IP cameras enter the routes before the window opens, so number 7 is already taken by
        // one of them.
        panel.rig.ServeOnvif(&panel.control);
        panel.Open();
        panel.Edit(7, QStringLiteral("/dev/ttyUSB1"));
        panel.Save();
        QVERIFY(panel.Message().contains(QStringLiteral("занят IP-камерой")));
        // The entry is kept all the same: the table's camera 7 has a row of its own, the first,
        // marked as not used.
        QVERIFY(panel.Rows().front().endsWith(
            QStringLiteral("не используется: этот номер занят IP-камерой (ONVIF)")));
        // The control is declared after the rig and so destroyed before it; the rig has to let go
        // of it first.
        panel.rig.ServeOnvif(nullptr);
    }

    // On the ONVIF page: a moving Pelco camera whose number becomes an IP camera, and a moving
    // IP camera taken off, are stopped before the new list goes in.
    void onvifPageEditsStopAMovingCameraFirst() {
        Panel panel;
        panel.rig.ServeOnvif(&panel.control);
        panel.Open();
        panel.Edit(3, QStringLiteral("/dev/ttyUSB1"));
        panel.Save();
        panel.rig.dispatcher.StartMotionOf(3, {Motion::PanLeft, 49, std::nullopt});
        panel.rig.log.Clear();
        panel.cameras()->ShowOnvif();
        QTest::mouseClick(panel.Find<QPushButton>("add"), Qt::LeftButton);
        panel.Find<QSpinBox>("number")->setValue(3);
        panel.Find<QLineEdit>("address")->setText(QStringLiteral("127.0.0.1:8081"));
        // Whatever opening the page and adding a camera called on the control is dropped, so the
        // save alone is measured.
        panel.control.calls.clear();
        QTest::mouseClick(panel.Find<QPushButton>("save"), Qt::LeftButton);
        // A stop sent after the list had changed would follow number 3's new ONVIF route, so a
        // stop frame on ttyUSB1 shows that it went out first.
        QCOMPARE(panel.rig.log.Events(), Events{"line /dev/ttyUSB1.send FF 03 00 00 00 00 03"});
        QCOMPARE(panel.control.calls, std::vector<std::string>{"SetCameras"});
        QCOMPARE(panel.rig.routes.RouteOf(3).source, CameraRoute::Source::Onvif);

        panel.rig.dispatcher.StartMotionOf(7, {Motion::TiltUp, 49, std::nullopt});
        panel.SelectOnvifRow(QStringLiteral("7"));
        QTest::mouseClick(panel.Find<QPushButton>("remove"), Qt::LeftButton);
        // One stop in the whole test, because camera 3's went out on the serial line and not
        // through the control.
        QCOMPARE(panel.control.stops, 1);
        QVERIFY(!panel.rig.dispatcher.Moving(7));
        panel.rig.ServeOnvif(nullptr);
    }

    void theLampIsRedWhileATableCamerasLineFails() {
        Panel panel;
        panel.Open();
        panel.Edit(3, QStringLiteral("/dev/ttyUSB1"));
        panel.Save();
        auto* field = Control<QLineEdit>(&panel.window, MainWindowControl::kDeviceNumber);
        auto* lamp = field->findChild<DeviceFieldLamp*>();
        QVERIFY(lamp != nullptr);
        panel.window.show();  // the field's handler reads it once the window runs
        panel.window.SelectDevice(3);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Plain);
        // Set after the plain look is checked; the motion below is what meets the failure.
        panel.rig.lines.Named("/dev/ttyUSB1")->failWith = "No such device";
        // StartMotion takes no number, so the selection has to be camera 3 for its failing line to
        // be tried.
        QCOMPARE(int{panel.rig.selected.Number()}, 3);
        panel.rig.dispatcher.StartMotion(Motion::PanLeft, 49);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Trouble);
        QCOMPARE(field->toolTip(), QStringLiteral("Камера 3: линия недоступна: No such device"));
        QVERIFY(panel.Rows().front().endsWith(QStringLiteral("линия недоступна: No such device")));
        // Another number, plain again.
        panel.window.SelectDevice(4);
        QCOMPARE(lamp->Shown(), DeviceFieldLamp::Look::Plain);
    }
};

// The class has Q_OBJECT and lives in a .cpp, so its moc output is included below, after the class
// it refers to.
QTEST_MAIN(CamerasWindowTest)
#include "CamerasWindowTest.moc"
