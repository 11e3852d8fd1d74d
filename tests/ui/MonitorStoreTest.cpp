// The line monitor's store on a small fixture: the bound on rows, pause, the filters, copy and
// the saved file; and the header's reply values.
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <vector>

#include "onvif/PtzReplies.h"
#include "protocol/Commands.h"
#include "protocol/LineTap.h"
#include "protocol/PelcoP.h"
#include "ui/monitor/MonitorRows.h"
#include "ui/monitor/PositionReading.h"
#include "ui/monitor/ReplyHeader.h"
#include "ui/monitor/RowCells.h"

namespace {

// 2024-03-05 12:34:56.789 UTC.
constexpr LineEvent::Time kNoon{std::chrono::milliseconds{1'709'642'096'789}};

const LineLink kCom3 = LineLink::Serial(3);
const LineLink kCamera = LineLink::Endpoint(0x0100007F, 4001);  // 127.0.0.1

// Builds one event the way the tests need it: the direction alone picks the link, so sent rows
// belong to the camera's endpoint and both kinds of received rows to COM3. The offset in
// milliseconds doubles as the row's number, which ShownTimes reads back.
LineEvent Row(LineDirection direction, std::span<const uint8_t> bytes, int milliseconds = 0,
              LineVerdict verdict = LineVerdict::Frame) {
    LineEvent event;
    event.time = kNoon + std::chrono::milliseconds{milliseconds};
    event.direction = direction;
    event.verdict = verdict;
    event.link = direction == LineDirection::Sent ? kCamera : kCom3;
    if (direction == LineDirection::ReceivedRelayed) event.relayedTo = kCamera;
    event.SetBytes(bytes);
    return event;
}

// The camera number travels inside the frame's bytes and is set nowhere else on the event, so a
// camera filter has to read it from the frame.
LineEvent Stop(LineDirection direction, uint8_t camera, int milliseconds = 0) {
    return Row(direction, WireFrame(StopFrame(camera)).Bytes(), milliseconds);
}

// Each shown row's time, in milliseconds after kNoon: the fixture numbers its rows so.
std::vector<int> ShownTimes(const MonitorRows& rows) {
    // Comparing times checks which rows are shown and in what order at once, since each test gives
    // its rows different offsets.
    std::vector<int> times;
    for (size_t i = 0; i < rows.ShownCount(); ++i) {
        times.push_back(static_cast<int>((RowTime(rows.Shown(i)) - kNoon).count()));
    }
    return times;
}

using Times = std::vector<int>;

// The range is half open: from 0 to 3 adds rows 0, 1 and 2. All are sent stops of camera 1, so
// they differ only in time.
void AddNumbered(MonitorRows& rows, int from, int to) {
    for (int n = from; n < to; ++n) rows.Add(Stop(LineDirection::Sent, 1, n));
}

// Always device 5 and the same request; a test varies only the direction, the summary, the failure
// and the time.
OnvifRow Exchange(bool outgoing, const char* summary, bool failed, int milliseconds) {
    return ExchangeRow(kNoon + std::chrono::milliseconds{milliseconds}, 5,
                       QStringLiteral("192.0.2.5"),
                       {outgoing, QStringLiteral("GetStatus"), QString::fromUtf8(summary), failed});
}

// A change is told as two counts, rows gone from the top and rows come at the bottom. Both must
// match, because a table that follows the store needs the exact numbers to stay in step with it.
bool SameChange(ShownChange change, size_t removed, size_t added) {
    return change.removedAtTop == removed && change.addedAtBottom == added;
}

}  // namespace

// The data-driven tests below keep values of these types in their columns, which go through Qt's
// meta-type system. Times is an alias of the vector, so the first line covers it too. The macro
// has to stand outside any namespace.
Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(onvif::PtzStatus)

class MonitorStoreTest : public QObject {
    Q_OBJECT

private slots:
    void keepsTheNewestRowsAndCountsTheRest() {
        MonitorRows rows(3, QTimeZone::utc());
        AddNumbered(rows, 0, 3);
        // Rows 0 to 2 fill the bound of 3, so the fourth pushes out row 0: one gone, one come.
        QVERIFY(SameChange(rows.Add(Stop(LineDirection::Sent, 1, 3)), 1, 1));
        QCOMPARE(ShownTimes(rows), (Times{1, 2, 3}));
        QCOMPARE(rows.Dropped(), uint64_t{1});

        // A drain larger than the bound: the rows that came and went were never in the table,
        // and the rows the tap had no room for count as dropped.
        LineTapBatch batch;
        // Five rows meet a table of three. Rows 1 to 3 leave and 12 to 14 arrive, while 10 and 11
        // pass through unseen, so the change is 3 and 3 rather than 5 and 5.
        for (int n = 10; n < 15; ++n) batch.events.push_back(Stop(LineDirection::Sent, 1, n));
        batch.dropped = 4;
        QVERIFY(SameChange(rows.Add(batch), 3, 3));
        QCOMPARE(ShownTimes(rows), (Times{12, 13, 14}));
        // Four rows added singly, five in the batch and four the tap lost make 13 counted. Dropped
        // is 10: row 0, then rows 1, 2, 3, 10 and 11, then the tap's four. The difference, 3, is
        // what the store still holds.
        QCOMPARE(rows.Counted(), uint64_t{4 + 5 + 4});
        QCOMPARE(rows.Dropped(), uint64_t{1 + 5 + 4});

        // Clearing resets the counts along with the rows, and the store must take new rows
        // afterwards.
        rows.Clear();
        QCOMPARE(rows.ShownCount(), size_t{0});
        QCOMPARE(rows.Counted(), uint64_t{0});
        QCOMPARE(rows.Dropped(), uint64_t{0});
        AddNumbered(rows, 20, 21);
        QCOMPARE(ShownTimes(rows), (Times{20}));
    }

    void pauseFreezesTheTableAndResumeBringsTheRowsIn() {
        MonitorRows rows(3, QTimeZone::utc());
        AddNumbered(rows, 0, 2);
        // Pausing alone moves no row; it only decides where later rows go.
        QVERIFY(SameChange(rows.SetPaused(true), 0, 0));
        AddNumbered(rows, 2, 4);
        QCOMPARE(ShownTimes(rows), (Times{0, 1}));
        QCOMPARE(rows.HeldBack(), size_t{2});
        QCOMPARE(rows.Counted(), uint64_t{4});  // counted while paused
        // Two shown and two held back exceed the bound of 3, yet nothing is dropped until the
        // resume joins them.
        QCOMPARE(rows.Dropped(), uint64_t{0});

        // Four rows now compete for three places: row 0 leaves the top while rows 2 and 3 come in
        // at the bottom.
        QVERIFY(SameChange(rows.SetPaused(false), 1, 2));
        QCOMPARE(ShownTimes(rows), (Times{1, 2, 3}));
        QCOMPARE(rows.HeldBack(), size_t{0});
        QCOMPARE(rows.Dropped(), uint64_t{1});
    }

    void aLongPauseKeepsTheNewestRows() {
        MonitorRows rows(3, QTimeZone::utc());
        AddNumbered(rows, 0, 1);
        rows.SetPaused(true);
        AddNumbered(rows, 1, 6);
        // The held-back rows have the same bound of their own. Of rows 1 to 5 the newest three
        // stay, and rows 1 and 2 count as dropped while the pause still lasts.
        QCOMPARE(rows.HeldBack(), size_t{3});
        QCOMPARE(rows.Dropped(), uint64_t{2});
        // The three held rows fill the whole table, so row 0, shown during the pause, has to go.
        QVERIFY(SameChange(rows.SetPaused(false), 1, 3));
        QCOMPARE(ShownTimes(rows), (Times{3, 4, 5}));
        QCOMPARE(rows.Counted(), uint64_t{6});
    }

    // The system's drops are summed over every row that tells of them, whatever became of the
    // row: paused, filtered out, or beyond the bound; a clear starts again at 0.
    void sumsWhatTheSystemDropped() {
        MonitorRows rows(2, QTimeZone::utc());
        // The row carries no bytes and so names no camera, which lets the filter for camera 7 hide
        // it.
        LineEvent drops = Row(LineDirection::Received, {}, 0, LineVerdict::SystemDropped);
        drops.systemDropped = 5;
        rows.SetFilter({.camera = 7});
        rows.Add(drops);
        rows.SetPaused(true);
        drops.systemDropped = 7;
        rows.Add(drops);
        rows.SetPaused(false);
        // Three more rows in a store of two push out both rows that told of drops. The sum of 5
        // and 7 must still stand, so it cannot be worked out from the rows that remain.
        AddNumbered(rows, 1, 4);
        QCOMPARE(rows.SystemDropped(), uint64_t{12});
        rows.Clear();
        QCOMPARE(rows.SystemDropped(), uint64_t{0});
    }

    void filtersByCameraAndDirection_data() {
        QTest::addColumn<int>("camera");
        // The direction travels as an int and is cast back to DirectionFilter in the test, which
        // spares the enum a meta-type declaration.
        QTest::addColumn<int>("direction");
        QTest::addColumn<Times>("shown");
        const auto all = static_cast<int>(DirectionFilter::All);
        const auto sent = static_cast<int>(DirectionFilter::Sent);
        const auto received = static_cast<int>(DirectionFilter::Received);
        // Camera 0 means any camera, and only then does row 3, the stray bytes, pass the camera
        // filter. Row 2 is relayed and counts as both sent and received, so it appears under
        // either direction.
        QTest::newRow("everything") << 0 << all << Times{0, 1, 2, 3, 4};
        QTest::newRow("camera 1, rows of no camera hidden") << 1 << all << Times{0, 2};
        QTest::newRow("sent, relayed too") << 0 << sent << Times{0, 2, 4};
        QTest::newRow("received, relayed too") << 0 << received << Times{1, 2, 3};
        QTest::newRow("camera 2 received") << 2 << received << Times{1};
        QTest::newRow("camera 2 sent: none") << 2 << sent << Times{};
        // Row 4 is the only Pelco P frame. It was built for camera 6 and is found by 6, so the
        // filter must read the camera number by the frame's own protocol.
        QTest::newRow("camera 6, Pelco P's number") << 6 << all << Times{4};
    }
    void filtersByCameraAndDirection() {
        QFETCH(int, camera);
        QFETCH(int, direction);
        QFETCH(Times, shown);
        MonitorRows rows(10, QTimeZone::utc());
        const MonitorFilter filter{camera, static_cast<DirectionFilter>(direction)};
        // Two bytes that form no frame, so the row has no camera.
        const std::array<uint8_t, 2> stray{0x01, 0x02};
        const std::vector<LineEvent> fixture{
            Stop(LineDirection::Sent, 1, 0),
            Stop(LineDirection::Received, 2, 1),
            Stop(LineDirection::ReceivedRelayed, 1, 2),
            Row(LineDirection::Received, stray, 3, LineVerdict::StrayBytes),
            Row(LineDirection::Sent, ToPelcoP(StopFrame(6)).Bytes(), 4),
        };

        // Set before the rows come, and set over rows already stored: the same rows show.
        rows.SetFilter(filter);
        for (const LineEvent& event : fixture) rows.Add(event);
        QCOMPARE(ShownTimes(rows), shown);
        // Lifting the filter brings back all five rows: a filter hides rows but never removes them
        // from the store.
        rows.SetFilter({});
        QCOMPARE(rows.ShownCount(), fixture.size());
        rows.SetFilter(filter);
        QCOMPARE(ShownTimes(rows), shown);
    }

    // The bound drops a hidden row without touching the table.
    void aHiddenRowLeavesQuietly() {
        // Row 0, of camera 2, is hidden but still takes one of the two places. The third row
        // pushes it out, and as the table never showed it, the change reports nothing removed and
        // one row added.
        MonitorRows rows(2, QTimeZone::utc());
        rows.SetFilter({1, DirectionFilter::All});
        rows.Add(Stop(LineDirection::Sent, 2, 0));
        rows.Add(Stop(LineDirection::Sent, 1, 1));
        QVERIFY(SameChange(rows.Add(Stop(LineDirection::Sent, 1, 2)), 0, 1));
        QCOMPARE(ShownTimes(rows), (Times{1, 2}));
    }

    void copiesAndSavesWhatIsShown() {
        MonitorRows rows(10, QTimeZone::utc());
        // Two bytes more than the text spells out: the row shows 24 bytes and an ellipsis, while
        // the words beside them give the full 26.
        const std::vector<uint8_t> stray(26, 0x11);
        rows.Add(Stop(LineDirection::Sent, 5, 0));
        rows.Add(Row(LineDirection::ReceivedRelayed,
                     WireFrame(MotionFrame(Motion::PanLeft, 7, 49)).Bytes(), 1));
        // An offset of 1002 ms carries into the seconds: 56.789 becomes 57.791.
        rows.Add(Row(LineDirection::Received, stray, 1002, LineVerdict::StrayBytes));
        // This row is in neither expected text: it is not selected for the copy, and the filter
        // for received rows keeps it out of the file.
        rows.Add(Row(LineDirection::Sent, ToPelcoP(StopFrame(9)).Bytes(), 3));

        const QString sent =
            "12:34:56.789\tотправлено\t127.0.0.1:4001\tD\tFF 05 00 00 00 00 05\tКамера 5: стоп\n";
        // The speed of 49 given to MotionFrame goes out as 0x1F, and the text shows that wire
        // value, 31. The last byte is the sum of the five before it: 07 + 00 + 04 + 1F + 00 = 2A.
        const QString relayed =
            "12:34:56.790\tполучено и переслано\tCOM3 → 127.0.0.1:4001\tD\tFF 07 00 04 1F 00 2A"
            "\tКамера 7: влево, скорость 31\n";
        const QString skipped =
            "12:34:57.791\tполучено\tCOM3\tD\t11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 11 "
            "11 11 11 11 11 11 11 11 …\tпропущено до начала кадра, байт: 26\n";
        // No filter is set yet, so these positions are the first and third stored rows. Copied
        // text has no heading line, unlike the saved file.
        const std::array<size_t, 2> selected{0, 2};
        QCOMPARE(rows.RowsText(selected), sent + skipped);

        rows.SetFilter({0, DirectionFilter::Received});
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("monitor.tsv");
        QString error;
        QVERIFY2(rows.Save(path, error), qPrintable(error));
        QFile file(path);
        // Opened without text mode, so the comparison is byte for byte: UTF-8 with no byte order
        // mark, and line ends as a bare \n.
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray expected =
            QString("Время\tНаправление\tЛиния\tПротокол\tБайты\tЗначение\n" + relayed + skipped)
                .toUtf8();
        QCOMPARE(file.readAll(), expected);
    }

    // IP camera rows in the copied and saved text, beside a Pelco row, and under the filters:
    // a request is sent, an answer received, a state row shows under either direction.
    void ipCameraRowsInTheTextAndTheFilters() {
        MonitorRows rows(10, QTimeZone::utc());
        rows.Add(Stop(LineDirection::Sent, 5, 0));
        rows.Add(Exchange(true, "", false, 1));
        rows.Add(Exchange(false, "timed out", true, 2));
        rows.Add(StateRow(kNoon + std::chrono::milliseconds{3}, 7, QStringLiteral("cam7.local"),
                          {onvif::SessionState::WrongPassword, {}, {}}));

        // An empty summary still leaves its column, hence the tab before the line end. The state
        // row below likewise keeps an empty column where the request would stand.
        const QString asked =
            "12:34:56.790\tотправлено\tIP-камера 5 (192.0.2.5)\tONVIF\tGetStatus\t\n";
        const QString failed =
            "12:34:56.791\tполучено\tIP-камера 5 (192.0.2.5)\tONVIF\tGetStatus\ttimed out — не "
            "выполнено\n";
        const QString state =
            "12:34:56.792\tсостояние\tIP-камера 7 (cam7.local)\tONVIF\t\tIP-камера 7: неверный "
            "пароль\n";
        const std::array<size_t, 3> selected{1, 2, 3};
        QCOMPARE(rows.RowsText(selected), asked + failed + state);

        // The camera number is matched across protocols: the Pelco row of camera 5 and both
        // exchanges with IP camera 5 stay, and the state row of camera 7 is hidden.
        rows.SetFilter({5, DirectionFilter::All});
        QCOMPARE(ShownTimes(rows), (Times{0, 1, 2}));
        rows.SetFilter({0, DirectionFilter::Sent});
        QCOMPARE(ShownTimes(rows), (Times{0, 1, 3}));
        rows.SetFilter({0, DirectionFilter::Received});
        QCOMPARE(ShownTimes(rows), (Times{2, 3}));
        QVERIFY(rows.SaveText().endsWith(failed + state));

        // IP camera rows obey the pause like the others: held back, then added at the bottom on
        // resume.
        rows.SetFilter({});
        rows.SetPaused(true);
        rows.Add(Exchange(true, "", false, 4));
        QCOMPARE(rows.HeldBack(), size_t{1});
        QVERIFY(SameChange(rows.SetPaused(false), 0, 1));
        QCOMPARE(ShownTimes(rows), (Times{0, 1, 2, 3, 4}));
    }

    // An IP camera's status in the header's words: generic pan/tilt and zoom, the move state
    // where the camera tells it; the answer of another camera is not taken.
    void ipCameraPositionWords_data() {
        QTest::addColumn<onvif::PtzStatus>("status");
        QTest::addColumn<QString>("words");
        onvif::PtzStatus moving;
        moving.panTilt = {1.0, -0.25};
        moving.zoom = 0.0;
        moving.panTiltMove = onvif::MoveStatus::Moving;
        moving.zoomMove = onvif::MoveStatus::Idle;
        QTest::newRow("moving") << moving
                                << QStringLiteral(
                                       "Положение: панорама 1,00   наклон -0,25   зум "
                                       "0,00   (панорама и наклон: движется, зум: стоит)");
        // A value the camera did not give shows as a dash, not as zero, and with no move state the
        // bracketed part is left out altogether. 0.456 is rounded to 0,46.
        onvif::PtzStatus zoomOnly;
        zoomOnly.zoom = 0.456;
        QTest::newRow("zoom alone, no move state")
            << zoomOnly << QStringLiteral("Положение: панорама —   наклон —   зум 0,46");
        onvif::PtzStatus nearZero;
        // Both values round to zero at two decimals; -0.001 would print as -0,00 if its sign were
        // kept. Only the zoom tells its move state here, so the brackets name the zoom alone.
        nearZero.panTilt = {-0.001, 0.004};
        nearZero.zoom = 1.0;
        nearZero.zoomMove = onvif::MoveStatus::Moving;
        QTest::newRow("no minus zero")
            << nearZero
            << QStringLiteral(
                   "Положение: панорама 0,00   наклон 0,00   зум 1,00   (зум: движется)");
    }
    void ipCameraPositionWords() {
        QFETCH(onvif::PtzStatus, status);
        QFETCH(QString, words);
        PositionReading reading;
        QVERIFY(!reading.Take(5, status));  // nothing asked yet
        reading.Asked(5);
        // Refusing camera 6 must leave the question to camera 5 open, which the next Take relies
        // on.
        QVERIFY(!reading.Take(6, status));
        QVERIFY(reading.Take(5, status));
        // The wait ends after the answer was taken, so the words must still be those of the
        // status.
        reading.WaitOver();
        QCOMPARE(reading.Text(), words);
    }

    void saveReportsTheSystemsReason() {
        MonitorRows rows(10, QTimeZone::utc());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString error;
        // Save does not create the missing folder, so it returns false and fills in the error. The
        // wording comes from the system, so the test asks only that there is some.
        QVERIFY(!rows.Save(dir.filePath("no-such-folder/monitor.tsv"), error));
        QVERIFY(!error.isEmpty());
    }

    void headerShowsRepliesUntilTheDeviceNumberChanges() {
        ReplyHeader header;
        header.SetDeviceNumber(5);
        ReplyValues values;
        // The slots follow the order of the letters in the text: e, g, m, o, a, c, i, k. 65535 is
        // the largest 16-bit value and must print unsigned.
        values.values[0] = 4660;   // 'e'
        values.values[7] = 65535;  // 'k'
        values.valueA1 = 5;
        header.Update(values);
        QCOMPARE(header.Text(),
                 QStringLiteral("e: 4660  g: 0  m: 0  o: 0  a: 0  c: 0  i: 0  k: 65535  A1: 5"));
        // Setting the same number again keeps the values; only a different number returns them to
        // zero, so one device's replies never stand under another's number.
        header.SetDeviceNumber(5);
        QCOMPARE(header.Values(), values);
        header.SetDeviceNumber(6);
        QCOMPARE(header.Values(), ReplyValues{});
        QCOMPARE(header.Text(),
                 QStringLiteral("e: 0  g: 0  m: 0  o: 0  a: 0  c: 0  i: 0  k: 0  A1: 0"));
    }
};

// The Q_OBJECT class is defined in this source file, so the generated .moc has to be included
// here, after the class, for its meta-object code to be compiled.
QTEST_MAIN(MonitorStoreTest)
#include "MonitorStoreTest.moc"
