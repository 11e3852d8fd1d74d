// The line monitor's words for a row: every action the panel sends, in both dialects, the
// camera's replies, the position queries and their answers, and the rows the panel drops or
// doubts, each with the camera the row is about.
#include <QtTest>
#include <span>

#include "protocol/Commands.h"
#include "protocol/LineEvent.h"
#include "protocol/PelcoP.h"
#include "support/HexText.h"
#include "ui/monitor/FrameWords.h"

namespace {

// Builds line events and checks the Russian sentence RowMeaning makes of each and the camera
// number RowCamera reads from it. The main cases are two tables: kSent holds commands, each tried
// in Pelco D and Pelco P against the same words, and kRows holds finished bytes with a verdict.
// rowWords_data turns both into test rows, and rowWords passes them through EventOf. The other
// tests set up what the tables do not: a count without bytes, a verdict changed on the same frame,
// and more bytes than an event keeps.
QByteArray Bytes(std::span<const uint8_t> bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}
QByteArray Bytes(const WireFrame& frame) { return Bytes(frame.Bytes()); }
// What HexBytes returns lasts until the end of this expression, and Bytes copies it, so the array
// returned here owns its data.
QByteArray Hex(const char* text) { return Bytes(HexBytes(text)); }

// A frame the panel builds, as it goes out in each dialect.
struct Sent {
    const char* name;
    // Kept free of framing; rowWords_data makes the bytes of each dialect from it.
    PelcoFrame command;
    // One text serves both dialects, so it can say nothing that depends on the framing.
    const char* words;
};

// BuildAction gives a pair of frames, and First and Second pick one so that each has its own words
// checked. AuxOn 2 for camera 3 reads as AUX 2 switched on, then as a call of preset 90.
PelcoFrame First(Action action, uint8_t address, int argument = 0) {
    return BuildAction(action, address, argument).first;
}
// Used in the table for AuxOn, AuxOff, AutoScan1 and AutoPan3, whose second frames call presets
// 90, 91, 97 and 99.
PelcoFrame Second(Action action, uint8_t address, int argument = 0) {
    return BuildAction(action, address, argument).second;
}

// Speeds are read from the frame and are not the ones asked for: 49 becomes 31, 2 stays 2, and 100
// becomes 63 for LeftDown but 64 for RightDown. In the frame with 0x0C, the bits 04 (left) and 08
// (up) are joined, and its unequal bytes 31 and 20 show that pan comes before tilt. Preset 92
// recorded is the left limit, while preset 92 called is the reset, so the words depend on the
// command as well as the number.
const Sent kSent[] = {
    {"pan left", MotionFrame(Motion::PanLeft, 5, 49), "Камера 5: влево, скорость 31"},
    {"pan right", MotionFrame(Motion::PanRight, 5, 49), "Камера 5: вправо, скорость 31"},
    {"tilt up", MotionFrame(Motion::TiltUp, 5, 49), "Камера 5: вверх, скорость 31"},
    {"tilt down", MotionFrame(Motion::TiltDown, 5, 2), "Камера 5: вниз, скорость 2"},
    {"left up", MotionFrame(Motion::LeftUp, 5, 49), "Камера 5: влево, вверх, скорость 31/31"},
    {"right up", MotionFrame(Motion::RightUp, 5, 49), "Камера 5: вправо, вверх, скорость 31/31"},
    {"left down", MotionFrame(Motion::LeftDown, 5, 100), "Камера 5: влево, вниз, скорость 63/63"},
    {"right down", MotionFrame(Motion::RightDown, 5, 100),
     "Камера 5: вправо, вниз, скорость 64/64"},
    {"pan and tilt speeds apart", MakeFrame(5, 0x00, 0x0C, 31, 20),
     "Камера 5: влево, вверх, скорость 31/20"},
    {"zoom tele", MotionFrame(Motion::ZoomTele, 5, 49), "Камера 5: приблизить"},
    {"zoom wide", MotionFrame(Motion::ZoomWide, 5, 49), "Камера 5: отдалить"},
    {"focus far", MotionFrame(Motion::FocusFar, 5, 49), "Камера 5: фокус дальше"},
    {"focus near", MotionFrame(Motion::FocusNear, 5, 49), "Камера 5: фокус ближе"},
    {"stop", StopFrame(5), "Камера 5: стоп"},
    {"go to preset", First(Action::GoToPreset, 12, 16), "Камера 12: перейти к предустановке 16"},
    {"go to preset 255 of camera 64", First(Action::GoToPreset, 64, 255),
     "Камера 64: перейти к предустановке 255"},
    {"set preset", First(Action::SetPreset, 12, 16), "Камера 12: записать предустановку 16"},
    {"clear preset", First(Action::ClearPreset, 12, 16), "Камера 12: стереть предустановку 16"},
    {"AUX on, first", First(Action::AuxOn, 3, 2), "Камера 3: AUX 2 вкл."},
    {"AUX on, second", Second(Action::AuxOn, 3, 2), "Камера 3: AUX вкл. (предустановка 90)"},
    {"AUX off, first", First(Action::AuxOff, 3, 7), "Камера 3: AUX 7 выкл."},
    {"AUX off, second", Second(Action::AuxOff, 3, 7), "Камера 3: AUX выкл. (предустановка 91)"},
    {"camera menu", First(Action::CameraMenu, 1), "Камера 1: меню камеры (предустановка 95)"},
    {"scan or pan off", First(Action::ScanOrPanOff, 1),
     "Камера 1: автосканирование и автопанорама выкл. (предустановка 96)"},
    {"auto scan 1, first", First(Action::AutoScan1, 1),
     "Камера 1: скорость автосканирования 1 (предустановка 71)"},
    {"auto scan 2, first", First(Action::AutoScan2, 1),
     "Камера 1: скорость автосканирования 2 (предустановка 72)"},
    {"auto scan 3, first", First(Action::AutoScan3, 1),
     "Камера 1: скорость автосканирования 3 (предустановка 73)"},
    {"auto scan, second", Second(Action::AutoScan1, 1),
     "Камера 1: автосканирование (предустановка 97)"},
    {"auto pan 1, first", First(Action::AutoPan1, 1),
     "Камера 1: скорость автопанорамы 1 (предустановка 75)"},
    {"auto pan 2, first", First(Action::AutoPan2, 1),
     "Камера 1: скорость автопанорамы 2 (предустановка 76)"},
    {"auto pan 3, first", First(Action::AutoPan3, 1),
     "Камера 1: скорость автопанорамы 3 (предустановка 77)"},
    {"auto pan, second", Second(Action::AutoPan3, 1), "Камера 1: автопанорама (предустановка 99)"},
    {"set left limit", First(Action::SetLeftLimit, 2),
     "Камера 2: левая граница (записать предустановку 92)"},
    {"set right limit", First(Action::SetRightLimit, 2),
     "Камера 2: правая граница (записать предустановку 93)"},
    {"reset", First(Action::Reset, 2), "Камера 2: сброс (предустановка 92)"},
};

// Two data bytes make one number, high byte first: 12 34 reads as 4660, and a pan of 30 39 is
// 12345 hundredths, or 123,45°. Tilt up to 18000 counts as below the horizon, except 0, which is
// the horizon itself; beyond that 36000 is taken off, so 18001 gives -179,99° and 35000 gives
// -10,00°. Zoom is a share of FFFF, so 80 00 reads as 50,0 %.
struct Row {
    const char* name;
    QByteArray bytes;
    LineVerdict verdict;
    const char* words;
    // 0 means that the row names no camera, as with stray bytes or a length that fits no frame.
    // Pelco P counts cameras from zero on the wire, so its address byte 04 is camera 5 here.
    int camera;
};

// Gives the row the verdict Frame, even where the bytes are damaged, so RowMeaning has to find the
// damage itself. In A0 04 00 00 00 00 AE 0A the check byte is right, since A0 xor 04 xor AE is 0A,
// but the end byte AE is wrong. Rows with another verdict are written out in full.
Row Frame(const char* name, QByteArray bytes, const char* words, int camera) {
    return {name, std::move(bytes), LineVerdict::Frame, words, camera};
}

// Rows written out byte by byte: what the camera says, what the panel asks it, and doubts.
const Row kRows[] = {
    Frame("reply 'a', Pelco D", Hex("FF 01 00 61 12 34 A8"), "Камера 1: ответ 'a': 4660", 1),
    Frame("reply 'k', Pelco D", Bytes(MakeFrame(9, 0, 'k', 0xFF, 0xFF)),
          "Камера 9: ответ 'k': 65535", 9),
    Frame("reply 0xA1 keeps data 2 only", Hex("FF 01 00 A1 77 05 1E"), "Камера 1: ответ 0xA1: 5",
          1),
    Frame("reply 'e', Pelco P", Bytes(MakePelcoPFrame(0, 0x00, 'e', 0x01, 0x02)),
          "Камера 1: ответ 'e': 258", 1),
    Frame("query pan", Bytes(MakeFrame(7, 0, 0x51, 0, 0)), "Камера 7: запрос положения: панорама",
          7),
    Frame("query tilt", Bytes(MakeFrame(7, 0, 0x53, 0, 0)), "Камера 7: запрос положения: наклон",
          7),
    Frame("query zoom", Bytes(MakeFrame(7, 0, 0x55, 0, 0)), "Камера 7: запрос положения: зум", 7),
    Frame("pan answer", Bytes(MakeFrame(7, 0, 0x59, 0x30, 0x39)),
          "Камера 7: положение: панорама 123,45°", 7),
    Frame("pan answer 0", Bytes(MakeFrame(7, 0, 0x59, 0, 0)), "Камера 7: положение: панорама 0,00°",
          7),
    Frame("pan answer 35999", Bytes(MakeFrame(7, 0, 0x59, 0x8C, 0x9F)),
          "Камера 7: положение: панорама 359,99°", 7),
    Frame("tilt answer at the horizon", Bytes(MakeFrame(7, 0, 0x5B, 0, 0)),
          "Камера 7: положение: наклон 0,00° (горизонт)", 7),
    Frame("tilt answer 9000 straight down", Bytes(MakeFrame(7, 0, 0x5B, 0x23, 0x28)),
          "Камера 7: положение: наклон 90,00° (ниже горизонта)", 7),
    Frame("tilt answer 18000 still below", Bytes(MakeFrame(7, 0, 0x5B, 0x46, 0x50)),
          "Камера 7: положение: наклон 180,00° (ниже горизонта)", 7),
    Frame("tilt answer 18001 above", Bytes(MakeFrame(7, 0, 0x5B, 0x46, 0x51)),
          "Камера 7: положение: наклон -179,99° (выше горизонта)", 7),
    Frame("tilt answer 35000 above", Bytes(MakeFrame(7, 0, 0x5B, 0x88, 0xB8)),
          "Камера 7: положение: наклон -10,00° (выше горизонта)", 7),
    Frame("zoom answer wide", Bytes(MakeFrame(7, 0, 0x5D, 0, 0)), "Камера 7: положение: зум 0,0 %",
          7),
    Frame("zoom answer half", Bytes(MakeFrame(7, 0, 0x5D, 0x80, 0x00)),
          "Камера 7: положение: зум 50,0 %", 7),
    Frame("zoom answer full", Bytes(MakeFrame(7, 0, 0x5D, 0xFF, 0xFF)),
          "Камера 7: положение: зум 100,0 %", 7),
    Frame("a command the panel does not know", Bytes(MakeFrame(4, 0x02, 0, 0, 0)),
          "Камера 4: неизвестная команда 02 00 00 00", 4),
    Frame("speeds without a direction", Bytes(MakeFrame(4, 0, 0, 0x10, 0)),
          "Камера 4: неизвестная команда 00 00 10 00", 4),
    Frame("bad checksum, Pelco D", Hex("FF 05 00 00 00 00 00"),
          "Камера 5: стоп — контрольная сумма неверна", 5),
    Frame("bad check byte, Pelco P", Hex("A0 04 00 00 00 00 AF 00"),
          "Камера 5: стоп — контрольная сумма неверна", 5),
    Frame("no end byte, Pelco P", Hex("A0 04 00 00 00 00 AE 0A"),
          "Камера 5: стоп — нет байта конца кадра", 5),
    Frame("seven bytes without the sync byte", Hex("00 05 00 00 00 00 05"),
          "Камера 5: стоп — нет байта начала кадра", 5),
    Frame("no frame's length", Hex("FF 05 00 00 00"), "не кадр, байт: 5", 0),
    {"checksum doubted by the reader", Hex("FF 05 00 00 00 00 05"), LineVerdict::BadChecksum,
     "Камера 5: стоп — контрольная сумма неверна", 5},
    {"stray bytes", Hex("01 02 03"), LineVerdict::StrayBytes, "пропущено до начала кадра, байт: 3",
     0},
    {"short datagram", Hex("FF 01 00"), LineVerdict::ShortDatagram, "короткая датаграмма, байт: 3",
     0},
    {"frame from a stranger", Bytes(StopFrame(5)), LineVerdict::NotFromEndpoint,
     "отброшено: не от камеры (Камера 5: стоп)", 5},
    {"bytes from a stranger", Hex("01 02 03"), LineVerdict::NotFromEndpoint,
     "отброшено: не от камеры", 0},
};

LineEvent EventOf(const QByteArray& bytes, LineVerdict verdict) {
    LineEvent event;
    event.verdict = verdict;
    // The length goes along with the pointer, because frames are full of zero bytes and cannot be
    // measured as text.
    event.SetBytes(
        {reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())});
    return event;
}

}  // namespace

class FrameWordsTest : public QObject {
    Q_OBJECT

private slots:
    void rowWords_data() {
        QTest::addColumn<QByteArray>("bytes");
        // The verdict travels as an int, and rowWords casts it back.
        QTest::addColumn<int>("verdict");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("camera");
        const auto frame = static_cast<int>(LineVerdict::Frame);
        for (const Sent& sent : kSent) {
            // QTest wants values of exactly the column's type, which is why the address is widened
            // with int{}. The dialect in the name keeps the two rows of one command apart.
            QTest::addRow("%s, Pelco D", sent.name)
                << Bytes(WireFrame(sent.command)) << frame << QString::fromUtf8(sent.words)
                << int{sent.command.address};
            // The same command in the other framing, with other address and check bytes, still has
            // to give equal words and an equal camera.
            QTest::addRow("%s, Pelco P", sent.name)
                << Bytes(ToPelcoP(sent.command)) << frame << QString::fromUtf8(sent.words)
                << int{sent.command.address};
        }
        for (const Row& row : kRows) {
            // The name goes in through %s because addRow reads its first argument as a printf
            // format.
            QTest::addRow("%s", row.name) << row.bytes << static_cast<int>(row.verdict)
                                          << QString::fromUtf8(row.words) << row.camera;
        }
    }
    void rowWords() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, verdict);
        QFETCH(QString, words);
        QFETCH(int, camera);
        const LineEvent event = EventOf(bytes, static_cast<LineVerdict>(verdict));
        QCOMPARE(RowMeaning(event), words);
        // The camera is checked apart from the words, since it can be known even for a row that
        // was dropped: a stop frame from a stranger gives 5, while 01 02 03 from one gives 0.
        QCOMPARE(RowCamera(event), camera);
    }

    // The count of datagrams the system dropped comes with the row, not in bytes.
    void systemDroppedCount() {
        LineEvent event;
        event.verdict = LineVerdict::SystemDropped;
        // No bytes are set, so the 17 in the text has to come from this field, and without a frame
        // there is no camera to name.
        event.systemDropped = 17;
        QCOMPARE(RowMeaning(event), QStringLiteral("система отбросила датаграмм: 17"));
        QCOMPARE(RowCamera(event), 0);
    }

    // A held motion's renewal and a stop sent again read as their frame, with why it went again.
    void aFrameSentAgainSaysWhy() {
        const std::pair<LineVerdict, QString> cases[] = {
            {LineVerdict::Renewal, QStringLiteral("повтор удерживаемой команды")},
            {LineVerdict::StopAgain, QStringLiteral("снова: камера двигалась после остановки")},
        };
        for (const auto& [verdict, why] : cases) {
            // A move to the left at speed 1F, read first as an ordinary frame. Its words, camera 3
            // going left at speed 31, are the base to which each verdict has to add its reason.
            LineEvent event = EventOf(Bytes(MakeFrame(3, 0, 0x04, 0x1F, 0)), LineVerdict::Frame);
            const QString words = RowMeaning(event);
            // The bytes stay a motion even for StopAgain, so the added reason has to come from the
            // verdict and not from the frame.
            event.verdict = verdict;
            QCOMPARE(RowMeaning(event), words + QStringLiteral(" — ") + why);
            QCOMPARE(RowCamera(event), 3);
        }
    }

    // Stray bytes beyond those the row holds are counted by the line's length.
    void strayCountIsTheLinesLength() {
        // Round brackets make forty bytes of 0x11; braces would make a list of two bytes, 40 and
        // 0x11.
        const std::vector<uint8_t> stray(40, 0x11);
        LineEvent event;
        event.verdict = LineVerdict::StrayBytes;
        // The event keeps part of these bytes but remembers how many there were. Words built from
        // the kept bytes would give a number below 40.
        event.SetBytes(stray);
        QCOMPARE(RowMeaning(event), QStringLiteral("пропущено до начала кадра, байт: 40"));
    }
};

QTEST_MAIN(FrameWordsTest)
#include "FrameWordsTest.moc"
