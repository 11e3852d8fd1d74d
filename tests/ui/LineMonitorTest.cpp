// The line monitor window: opened from the main window's menu, the rows of the send path and
// of the inbound handlers, nothing queued while it is closed, pause, filter and save, the
// camera's answers, and the position query with its waits fired by hand.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/Messages.h"
#include "protocol/LineTap.h"
#include "support/FakeIpCameraControl.h"
#include "support/ManualTimer.h"
#include "support/PanelRig.h"
#include "support/WindowTestKit.h"
#include "ui/DialogBuilder.h"
#include "ui/DraventDlg.h"
#include "ui/MainWindowControls.h"
#include "ui/MainWindowMenu.h"
#include "ui/WindowContexts.h"
#include "ui/monitor/LineMonitorEntry.h"
#include "ui/monitor/MonitorTableModel.h"

using namespace MainWindowControl;
using Frames = std::vector<std::string>;

namespace {
const std::string kPanLeft = "FF 01 00 04 1F 00 24";
const std::string kStop = "FF 01 00 00 00 00 01";
const Frames kQueries{"FF 01 00 51 00 00 52", "FF 01 00 53 00 00 54", "FF 01 00 55 00 00 56"};

enum class Link { Serial, Network };
enum class IpCamerasToo { No, Yes };

// The main window over a fresh rig with the monitor's entry, its timers fired by hand; with IP
// cameras, camera 5 listed on loopback, the dispatcher routing its number there.
struct Panel {
    explicit Panel(Link link = Link::Network, IpCamerasToo ipCameras = IpCamerasToo::No) {
        rig.settings.FlagCom = link == Link::Serial;
        rig.settings.FlagLan = link == Link::Network;
        rig.settings.ComPort = 3;
        LineMonitorContext context = LineMonitorContextOf(rig, window.Replies(), [this] {
            auto timer = std::make_unique<ManualTimer>();
            timers.push_back(timer.get());
            return timer;
        });
        context.askSavePath = [this](QWidget*) { return savePath; };
        if (ipCameras == IpCamerasToo::Yes) {
            IpCamera camera;
            camera.number = 5;
            camera.address = QStringLiteral("127.0.0.1:8080");
            cameras.cameras = {camera};
            context.ipCameras = &cameras;
            rig.ServeOnvif(&cameras);
        }
        monitor = AddLineMonitorEntry(window, context);
    }

    bool OpenMain() {
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) return false;
        FinishFadeIn(window);
        rig.log.Clear();
        return true;
    }
    // Through the entry's shortcut, as the operator would.
    LineMonitorWindow* OpenMonitor() {
        QTest::keyClick(window.focusWidget(), Qt::Key_M, Qt::ControlModifier);
        return monitor();
    }
    // A key to the monitor's focused control, with the monitor active.
    void KeyToMonitor(int key, Qt::KeyboardModifiers modifiers = {}) {
        // The offscreen platform leaves the main window active; the desktop's window manager
        // activates the one the operator clicks.
        QApplication::setActiveWindow(monitor());
        QVERIFY(QTest::qWaitForWindowActive(monitor()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }

    // The window makes its timers in this order.
    ManualTimer& DrainTimer() { return *timers.at(0); }
    ManualTimer& WatchTimer() { return *timers.at(1); }
    ManualTimer& AnswerTimer() { return *timers.at(2); }

    template <class T>
    T* Find(const char* name) {
        return monitor()->findChild<T*>(QString::fromLatin1(name));
    }
    // The table's column for every shown row.
    QStringList Column(int column) {
        QStringList cells;
        const QAbstractItemModel* model = Find<QTableView>("rows")->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }
    void HoldLeft() { QTest::mousePress(Control<QWidget>(&window, kLeft), Qt::LeftButton); }
    void ReleaseLeft() { QTest::mouseRelease(Control<QWidget>(&window, kLeft), Qt::LeftButton); }
    // Bytes arriving on a link, handed over as a reader does.
    void Receive(uint32_t message, const QByteArray& bytes) {
        ReceiveBuffer& buffer = message == WM_SERIAL_DATA ? rig.serialRx : rig.netRx;
        buffer.Append(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()));
        rig.windows.Send(kMainCaption, message, 0, 0);
    }

    PanelRig rig;
    FakeIpCameraControl cameras;  // before the window: the monitor listens to it
    CDraventDlg window{MainWindowContextOf(rig), [](QWidget*) {}};
    std::vector<ManualTimer*> timers;
    QString savePath;
    LineMonitorLookup monitor;
};

const onvif::SessionEvent kMoveAsked{true, QStringLiteral("ContinuousMove"),
                                     QStringLiteral("x=-0.50 y=0.00 z=0.00 timeout=5s"), false};
const onvif::SessionEvent kMoveRefused{false, QStringLiteral("ContinuousMove"),
                                       QStringLiteral("HTTP 500: no such profile"), true};

QStringList Hex(const Frames& frames) {
    QStringList hex;
    for (const std::string& frame : frames) hex << QString::fromStdString(frame);
    return hex;
}

}  // namespace

Q_DECLARE_METATYPE(Link)

class LineMonitorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QuietOpacityNotices(); }
    void cleanupTestCase() { RestoreMessageHandler(); }

    // The entry opens one non-modal window, which turns the tap on and drains it every 50 ms;
    // closed, the tap is off and no timer runs.
    void opensFromTheMenuAndCtrlM_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("menu entry") << true;
        QTest::newRow("Ctrl+M") << false;
    }
    void opensFromTheMenuAndCtrlM() {
        QFETCH(bool, fromMenu);
        Panel panel;
        QVERIFY(panel.OpenMain());
        QVERIFY(!panel.rig.lineTap.Enabled());
        if (fromMenu) {
            QTest::keyClick(panel.window.focusWidget(), Qt::Key_Menu);
            QMenu* menu = panel.window.Menu().OpenMenu();
            QVERIFY(menu != nullptr);
            QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Монитор линии…"));
            QCOMPARE(menu->actions().at(0)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
            menu->actions().at(0)->trigger();
            menu->close();
        } else {
            panel.OpenMonitor();
        }
        LineMonitorWindow* monitor = panel.monitor();
        QVERIFY(monitor != nullptr);
        QVERIFY(monitor->isVisible());
        QVERIFY(!monitor->isModal());
        QCOMPARE(monitor->windowTitle(), QStringLiteral("Монитор линии"));
        QCOMPARE(monitor->parentWidget(), &panel.window);
        QVERIFY(panel.rig.lineTap.Enabled());
        QVERIFY(panel.DrainTimer().Running());
        QCOMPARE(panel.DrainTimer().lastWait, std::chrono::milliseconds(50));

        monitor->close();
        QVERIFY(!panel.rig.lineTap.Enabled());
        QVERIFY(!panel.DrainTimer().Running());
        QCOMPARE(panel.OpenMonitor(), monitor);  // the same window again
        QVERIFY(panel.DrainTimer().Running());
    }

    // A held direction and its release: two sent rows, in words, on the chosen link.
    void aHeldDirectionShowsItsFrames_data() {
        QTest::addColumn<Link>("link");
        QTest::addColumn<QString>("linkText");
        QTest::newRow("serial") << Link::Serial << QStringLiteral("COM3");
        QTest::newRow("network") << Link::Network << QStringLiteral("127.0.0.1:%1");
    }
    void aHeldDirectionShowsItsFrames() {
        QFETCH(Link, link);
        QFETCH(QString, linkText);
        Panel panel(link);
        QVERIFY(panel.OpenMain());
        panel.OpenMonitor();
        panel.HoldLeft();
        panel.ReleaseLeft();
        QCOMPARE(SentFrames(panel.rig.log), (Frames{kPanLeft, kStop}));
        QCOMPARE(panel.Column(MonitorTableModel::Bytes), QStringList{});  // not before a drain
        panel.DrainTimer().Fire();
        QVERIFY(panel.DrainTimer().Running());  // drains again
        QCOMPARE(panel.Column(MonitorTableModel::Bytes), Hex({kPanLeft, kStop}));
        QCOMPARE(panel.Column(MonitorTableModel::Meaning),
                 (QStringList{"Камера 1: влево, скорость 31", "Камера 1: стоп"}));
        QCOMPARE(panel.Column(MonitorTableModel::Direction),
                 (QStringList{"отправлено", "отправлено"}));
        const QString where =
            linkText.contains('%') ? linkText.arg(panel.rig.settings.IPPort) : linkText;
        QCOMPARE(panel.Column(MonitorTableModel::Link), (QStringList{where, where}));
    }

    // Closed, the send path and the handlers queue nothing; the monitor opens empty.
    void nothingIsQueuedWhileClosed() {
        Panel panel;
        QVERIFY(panel.OpenMain());
        panel.HoldLeft();
        panel.ReleaseLeft();
        panel.Receive(WM_NET_DATA, QByteArray::fromHex("FF0100611234A8"));
        QCOMPARE(panel.rig.lineTap.Drain().events.size(), size_t{0});

        LineMonitorWindow* monitor = panel.OpenMonitor();
        monitor->close();
        panel.HoldLeft();
        panel.ReleaseLeft();
        monitor->Drain();
        QCOMPARE(monitor->Rows().Counted(), uint64_t{0});
    }

    // Received rows: a serial frame relayed to the network is one row with both ends; a
    // network frame with a wrong check byte is shown with its reason and stored as before.
    void receivedRowsAndTheirReasons() {
        Panel panel;
        panel.rig.settings.FlagCom = 1;  // the serial line bridged to the network
        QVERIFY(panel.OpenMain());
        panel.OpenMonitor();
        panel.Receive(WM_SERIAL_DATA, QByteArray::fromHex("FF07000420002B"));
        panel.Receive(WM_NET_DATA, QByteArray::fromHex("FF0100611234A9"));
        panel.DrainTimer().Fire();
        QCOMPARE(panel.Column(MonitorTableModel::Direction),
                 (QStringList{"получено и переслано", "получено"}));
        QCOMPARE(panel.Column(MonitorTableModel::Link).at(0),
                 QStringLiteral("COM3 → 127.0.0.7:%1").arg(panel.rig.settings.IPPort));
        QVERIFY(panel.Column(MonitorTableModel::Meaning)
                    .at(1)
                    .endsWith(QStringLiteral("контрольная сумма неверна")));
        QCOMPARE(panel.window.Replies().values[4], 0x1234);  // taken all the same
        QCOMPARE(SentFrames(panel.rig.log), (Frames{"FF 07 00 04 20 00 2B"}));
    }

    // The header follows the stored answers and empties with a new device number.
    void theHeaderShowsTheStoredAnswers() {
        Panel panel;
        QVERIFY(panel.OpenMain());
        panel.OpenMonitor();
        auto* replies = panel.Find<QLabel>("replies");
        QVERIFY(replies->text().contains(QStringLiteral("a: 0 ")));
        panel.Receive(WM_NET_DATA, QByteArray::fromHex("FF0100611234A8"));
        panel.DrainTimer().Fire();
        QVERIFY(replies->text().contains(QStringLiteral("a: 4660 ")));
        Control<QLineEdit>(&panel.window, kDeviceNumber)->setText(QStringLiteral("2"));
        panel.DrainTimer().Fire();
        QVERIFY(replies->text().contains(QStringLiteral("a: 0 ")));
    }

    // Pause holds rows back and counts them, the direction filter narrows the table, Ctrl+S
    // saves what is shown, "Очистить" empties it.
    void pauseFilterSaveAndClear() {
        Panel panel;
        QVERIFY(panel.OpenMain());
        LineMonitorWindow* monitor = panel.OpenMonitor();
        panel.HoldLeft();
        panel.DrainTimer().Fire();
        QTest::mouseClick(panel.Find<QPushButton>("pause"), Qt::LeftButton);
        panel.ReleaseLeft();
        panel.Receive(WM_NET_DATA, QByteArray::fromHex("FF0100611234A8"));
        panel.DrainTimer().Fire();
        QCOMPARE(panel.Column(MonitorTableModel::Bytes), Hex({kPanLeft}));
        QVERIFY(panel.Find<QLabel>("counts")->text().startsWith(QStringLiteral("Строк: 3 ")));
        QTest::mouseClick(panel.Find<QPushButton>("pause"), Qt::LeftButton);
        QCOMPARE(panel.Column(MonitorTableModel::Bytes),
                 Hex({kPanLeft, kStop, "FF 01 00 61 12 34 A8"}));

        panel.Find<QComboBox>("directionFilter")->setCurrentIndex(2);  // received
        QCOMPARE(panel.Column(MonitorTableModel::Bytes), Hex({"FF 01 00 61 12 34 A8"}));

        QTemporaryDir dir;
        panel.savePath = dir.filePath(QStringLiteral("line.tsv"));
        panel.KeyToMonitor(Qt::Key_S, Qt::ControlModifier);
        QFile file(panel.savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(file.readAll()), monitor->Rows().SaveText());
        QCOMPARE(monitor->Rows().SaveText().count('\n'), 2);  // the header and the one row

        QTest::mouseClick(panel.Find<QPushButton>("clear"), Qt::LeftButton);
        QCOMPARE(panel.Column(MonitorTableModel::Bytes), QStringList{});
        QCOMPARE(monitor->Rows().Counted(), uint64_t{0});
    }

    // "Положение" (and F5) sends the three queries; the answers show in the header.
    void thePositionQueryAndItsAnswers_data() {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("button") << false;
        QTest::newRow("F5") << true;
    }
    void thePositionQueryAndItsAnswers() {
        QFETCH(bool, byKey);
        Panel panel;
        QVERIFY(panel.OpenMain());
        panel.OpenMonitor();
        if (byKey) {
            panel.KeyToMonitor(Qt::Key_F5);
        } else {
            QTest::mouseClick(panel.Find<QPushButton>("positionQuery"), Qt::LeftButton);
        }
        QCOMPARE(SentFrames(panel.rig.log), kQueries);
        QCOMPARE(panel.AnswerTimer().lastWait, std::chrono::milliseconds(1000));
        // pan 180.00°, tilt 350.00° (10° above the horizon), zoom 32768 of 65535
        panel.Receive(WM_NET_DATA, QByteArray::fromHex("FF0100594650F0"
                                                       "FF01005B88B89C"
                                                       "FF01005D8000DE"));
        panel.DrainTimer().Fire();
        const QString text = panel.Find<QLabel>("position")->text();
        QCOMPARE(text, QStringLiteral("Положение: панорама 180,00°   наклон -10,00° (выше "
                                      "горизонта)   зум 50,0 %"));
        QVERIFY(panel.window.Replies() == ReplyValues{});  // the stored slots stay as they are
        panel.AnswerTimer().Fire();
        QCOMPARE(panel.Find<QLabel>("position")->text(), text);
    }

    void noAnswerWithinASecond() {
        Panel panel;
        QVERIFY(panel.OpenMain());
        panel.OpenMonitor();
        QTest::mouseClick(panel.Find<QPushButton>("positionQuery"), Qt::LeftButton);
        panel.AnswerTimer().Fire();
        QCOMPARE(panel.Find<QLabel>("position")->text(), QStringLiteral("Положение: нет ответа"));
    }

    void pelcoPHasNoPositionQuery() {
        Panel panel;
        panel.rig.settings.Protocol = 1;
        QVERIFY(panel.OpenMain());
        panel.OpenMonitor();
        auto* button = panel.Find<QPushButton>("positionQuery");
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("в Pelco P нет стандартного запроса положения"));
        QVERIFY(!panel.Find<QCheckBox>("watch")->isEnabled());
        button->click();
        QCOMPARE(SentFrames(panel.rig.log), Frames{});
    }

    // The route tells: a Pelco P camera of the table has no query under a Pelco D "Protocol", a
    // Pelco D one of the table has one under Pelco P.
    void thePositionQueryFollowsTheCamerasRoute() {
        Panel panel;
        const auto serial = [](const char* port) { return SerialLineConfig{port, 9600, true}; };
        panel.rig.routes.SetTable(
            {{{3, "P", CameraKind::PelcoP, serial("/dev/ttyUSB1"), 3, {}, {}},
              {4, "D", CameraKind::PelcoD, serial("/dev/ttyUSB2"), 4, {}, {}}}});
        QVERIFY(panel.OpenMain());
        Control<QLineEdit>(&panel.window, kDeviceNumber)->setText(QStringLiteral("3"));
        panel.OpenMonitor();
        auto* button = panel.Find<QPushButton>("positionQuery");
        QVERIFY(!button->isEnabled());
        panel.rig.settings.Protocol = 1;
        Control<QLineEdit>(&panel.window, kDeviceNumber)->setText(QStringLiteral("4"));
        panel.DrainTimer().Fire();
        QVERIFY(button->isEnabled());
        panel.rig.log.Clear();
        button->click();
        QCOMPARE(panel.rig.log.Events(),
                 (std::vector<std::string>{"line /dev/ttyUSB2.send FF 04 00 51 00 00 55",
                                           "line /dev/ttyUSB2.send FF 04 00 53 00 00 57",
                                           "line /dev/ttyUSB2.send FF 04 00 55 00 00 59"}));
    }

    // An IP camera's requests and answers are rows beside the Pelco ones, in the order they
    // came, only while the monitor is shown; a failed one says so.
    void ipCameraExchangesAreRowsWhileShown() {
        Panel panel(Link::Network, IpCamerasToo::Yes);
        QVERIFY(panel.OpenMain());
        emit panel.cameras.Exchanged(5, kMoveAsked);  // nobody listens yet
        LineMonitorWindow* monitor = panel.OpenMonitor();
        panel.HoldLeft();  // a Pelco row in the tap, not drained yet
        emit panel.cameras.Exchanged(5, kMoveAsked);
        emit panel.cameras.Exchanged(5, kMoveRefused);
        QCOMPARE(panel.Column(MonitorTableModel::Direction),
                 (QStringList{"отправлено", "отправлено", "получено"}));
        QCOMPARE(panel.Column(MonitorTableModel::Protocol), (QStringList{"D", "ONVIF", "ONVIF"}));
        const QString camera = QStringLiteral("IP-камера 5 (127.0.0.1:8080)");
        QCOMPARE(panel.Column(MonitorTableModel::Link).mid(1), (QStringList{camera, camera}));
        QCOMPARE(panel.Column(MonitorTableModel::Bytes).mid(1),
                 (QStringList{"ContinuousMove", "ContinuousMove"}));
        QCOMPARE(panel.Column(MonitorTableModel::Meaning).mid(1),
                 (QStringList{"x=-0.50 y=0.00 z=0.00 timeout=5s",
                              "HTTP 500: no such profile — не выполнено"}));

        // The filters read them too: camera 5 and the received ones.
        panel.Find<QSpinBox>("cameraFilter")->setValue(5);
        panel.Find<QComboBox>("directionFilter")->setCurrentIndex(2);
        QCOMPARE(panel.Column(MonitorTableModel::Meaning),
                 QStringList{"HTTP 500: no such profile — не выполнено"});
        panel.Find<QSpinBox>("cameraFilter")->setValue(0);
        panel.Find<QComboBox>("directionFilter")->setCurrentIndex(0);

        // Paused, they are held back like the others.
        QTest::mouseClick(panel.Find<QPushButton>("pause"), Qt::LeftButton);
        emit panel.cameras.Exchanged(5, kMoveAsked);
        QCOMPARE(panel.Column(MonitorTableModel::Protocol).size(), 3);
        QTest::mouseClick(panel.Find<QPushButton>("pause"), Qt::LeftButton);
        QCOMPARE(panel.Column(MonitorTableModel::Protocol).size(), 4);

        QTemporaryDir dir;
        panel.savePath = dir.filePath(QStringLiteral("line.tsv"));
        panel.KeyToMonitor(Qt::Key_S, Qt::ControlModifier);
        QFile file(panel.savePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString saved = QString::fromUtf8(file.readAll());
        QCOMPARE(saved.count(QStringLiteral("\tIP-камера 5 (127.0.0.1:8080)\tONVIF\t")), 3);
        QVERIFY(
            saved.contains(QStringLiteral("\tContinuousMove\tHTTP 500: no such profile — "
                                          "не выполнено\n")));

        monitor->close();
        const uint64_t counted = monitor->Rows().Counted();
        emit panel.cameras.Exchanged(5, kMoveAsked);
        QCOMPARE(monitor->Rows().Counted(), counted);
        panel.OpenMonitor();
        emit panel.cameras.Exchanged(5, kMoveAsked);
        QCOMPARE(monitor->Rows().Counted(), counted + 1);
    }

    // A camera's state change is a row in the words of the cameras' window; a change of its
    // offer alone, or one told while the monitor was closed, is none.
    void ipCameraStateChangesAreRows() {
        Panel panel(Link::Network, IpCamerasToo::Yes);
        QVERIFY(panel.OpenMain());
        panel.cameras.Tell(5, onvif::SessionState::Connecting);
        LineMonitorWindow* monitor = panel.OpenMonitor();
        QCOMPARE(monitor->Rows().Counted(), uint64_t{0});
        panel.cameras.Tell(5, onvif::SessionState::NoConnection,
                           QStringLiteral("Connection refused"));
        emit panel.cameras.CameraChanged(5);  // the offer changed, the state did not
        panel.cameras.Tell(5, onvif::SessionState::NoConnection,
                           QStringLiteral("Host unreachable"));
        panel.cameras.Tell(5, onvif::SessionState::Connected);
        QCOMPARE(
            panel.Column(MonitorTableModel::Meaning),
            (QStringList{"IP-камера 5: нет связи (Connection refused)",
                         "IP-камера 5: нет связи (Host unreachable)", "IP-камера 5: подключена"}));
        QCOMPARE(panel.Column(MonitorTableModel::Direction).at(0), QStringLiteral("состояние"));
        QCOMPARE(panel.Column(MonitorTableModel::Protocol).at(0), QStringLiteral("ONVIF"));

        monitor->close();
        panel.cameras.Tell(5, onvif::SessionState::WrongPassword);
        panel.OpenMonitor();
        QCOMPARE(monitor->Rows().Counted(), uint64_t{3});
        panel.cameras.Tell(5, onvif::SessionState::WrongPassword);  // known since the opening
        QCOMPARE(monitor->Rows().Counted(), uint64_t{3});
    }

    // "Положение" for an IP camera asks its status, also with Pelco P chosen, sends no Pelco
    // query, and shows the answer of that camera alone in the header.
    void thePositionOfAnIpCamera() {
        Panel panel(Link::Network, IpCamerasToo::Yes);
        panel.rig.settings.Protocol = 1;
        QVERIFY(panel.OpenMain());
        Control<QLineEdit>(&panel.window, kDeviceNumber)->setText(QStringLiteral("5"));
        panel.OpenMonitor();
        auto* button = panel.Find<QPushButton>("positionQuery");
        QVERIFY(button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(panel.cameras.calls, std::vector<std::string>{"QueryPosition(5)"});
        QCOMPARE(SentFrames(panel.rig.log), Frames{});

        onvif::PtzStatus status;
        status.panTilt = {-0.5, 0.2};
        status.zoom = 0.1;
        status.panTiltMove = onvif::MoveStatus::Idle;
        emit panel.cameras.PositionRead(6, status);  // not the camera asked
        QCOMPARE(panel.Find<QLabel>("position")->text(), QString());
        emit panel.cameras.PositionRead(5, status);
        const QString text = QStringLiteral(
            "Положение: панорама -0,50   наклон 0,20   зум 0,10   (панорама и наклон: стоит)");
        QCOMPARE(panel.Find<QLabel>("position")->text(), text);
        panel.AnswerTimer().Fire();
        QCOMPARE(panel.Find<QLabel>("position")->text(), text);

        Control<QLineEdit>(&panel.window, kDeviceNumber)->setText(QStringLiteral("1"));
        panel.DrainTimer().Fire();
        QVERIFY(!button->isEnabled());  // a Pelco P camera again
    }

    // "Следить" repeats the query at the link's pace, never while a motion is held, and
    // stops with the window.
    void watchRepeatsOnlyWithoutAHeldMotion_data() {
        QTest::addColumn<Link>("link");
        QTest::addColumn<int>("everyMs");
        QTest::newRow("network") << Link::Network << 500;
        QTest::newRow("serial") << Link::Serial << 2000;
    }
    void watchRepeatsOnlyWithoutAHeldMotion() {
        QFETCH(Link, link);
        QFETCH(int, everyMs);
        Panel panel(link);
        QVERIFY(panel.OpenMain());
        LineMonitorWindow* monitor = panel.OpenMonitor();
        panel.Find<QCheckBox>("watch")->setChecked(true);
        QCOMPARE(SentFrames(panel.rig.log), Frames{});
        QCOMPARE(panel.WatchTimer().lastWait, std::chrono::milliseconds(everyMs));
        panel.WatchTimer().Fire();
        QCOMPARE(SentFrames(panel.rig.log), kQueries);

        panel.HoldLeft();
        panel.rig.log.Clear();
        panel.WatchTimer().Fire();
        QCOMPARE(SentFrames(panel.rig.log), Frames{});
        QVERIFY(panel.WatchTimer().Running());
        panel.ReleaseLeft();
        panel.rig.log.Clear();
        panel.WatchTimer().Fire();
        QCOMPARE(SentFrames(panel.rig.log), kQueries);

        monitor->close();
        QVERIFY(!panel.WatchTimer().Running());
    }
};

QTEST_MAIN(LineMonitorTest)
#include "LineMonitorTest.moc"
