// The operator's words for VISCA packets in both directions, with and without the IP header,
// and for the camera's state and a refused preset.
#include <QtTest>

#include "protocol/visca/ViscaCommands.h"
#include "protocol/visca/ViscaIpHeader.h"
#include "support/HexText.h"
#include "ui/monitor/ViscaWordsText.h"

using namespace visca;

// Compares whole sentences, so a change of wording, punctuation or the order of the parts fails a
// row as surely as a wrong number does.
class ViscaWordsTextTest : public QObject {
    Q_OBJECT

private slots:
    void packets_data() {
        QTest::addColumn<QByteArray>("hex");
        QTest::addColumn<bool>("withHeader");
        QTest::addColumn<QString>("words");
        // The words are Cyrillic and must be read as UTF-8; the hex stays plain text until
        // packets() turns it into bytes.
        const auto row = [](const char* name, const char* hex, bool header, const char* words) {
            QTest::newRow(name) << QByteArray(hex) << header << QString::fromUtf8(words);
        };
        // Speeds are sent in hex and shown in decimal, pan first: 0C is 12 and 0A is 10, hence
        // 12/10. The next row has tilt stopped (03), so only the pan speed 18, which is 24, is
        // shown.
        row("drive", "81 01 06 01 0C 0A 01 01 FF", false, "Камера 1: влево, вверх, скорость 12/10");
        row("pan only", "81 01 06 01 18 01 02 03 FF", false, "Камера 1: вправо, скорость 24");
        row("tilt only", "81 01 06 01 01 14 03 02 FF", false, "Камера 1: вниз, скорость 20");
        // The eight header bytes carry the length, 00 09 for the nine bytes from 81 to FF, and the
        // sequence number 7, which is added at the end.
        row("stop over ip", "01 00 00 09 00 00 00 07 81 01 06 01 01 01 03 03 FF", true,
            "Камера 1: стоп (№ 7)");
        // The camera number comes from the first byte, 82 for camera 2. In 25 the high digit is
        // the direction and the low digit the speed, 5.
        row("zoom", "82 01 04 07 25 FF", false, "Камера 2: приблизить, скорость 5");
        row("zoom stop", "81 01 04 07 00 FF", false, "Камера 1: зум стоп");
        row("focus", "81 01 04 08 33 FF", false, "Камера 1: фокус ближе, скорость 3");
        row("recall", "81 01 04 3F 02 04 FF", false, "Камера 1: перейти к памяти 4");
        row("menu", "81 01 06 06 10 FF", false, "Камера 1: меню камеры");
        row("address set", "88 30 01 FF", false, "назначить адреса");
        // In a reply the sender is in the first byte, 90 for camera 1, and the low digit of 41 is
        // socket 1.
        row("ack", "01 11 00 03 00 00 00 02 90 41 FF", true, "Камера 1: принято (гнездо 1) (№ 2)");
        row("buffer full", "90 60 03 FF", false,
            "Камера 1: ошибка: буфер команд заполнен (гнездо 0)");
        row("not executable", "90 61 41 FF", false,
            "Камера 1: ошибка: команда невыполнима (гнездо 1)");
        // Each byte carries one hex digit: 00 00 01 00 gives 0010, or 16, and 0F 0F 0F 0E gives
        // FFFE, which is -2 as a signed 16-bit number.
        row("position", "90 50 00 00 01 00 0F 0F 0F 0E FF", false,
            "Камера 1: положение: панорама 16, наклон -2");
        row("reset", "02 00 00 01 00 00 00 00 01", true, "сброс счётчика (№ 0)");
        row("sequence error", "02 01 00 02 00 00 00 05 0F 01", true, "ошибка номера (№ 5)");
        // The header promises nine bytes but only three follow, so the packet is not decoded as an
        // acknowledgement.
        row("cut header", "01 11 00 09 00 00 00 02 90 41 FF", true, "неполный заголовок");
    }
    void packets() {
        QFETCH(QByteArray, hex);
        QFETCH(bool, withHeader);
        QFETCH(QString, words);
        const auto bytes = HexBytes(hex.toStdString());
        QCOMPARE(ViscaPacketText(bytes, withHeader ? Framing::IpHeader : Framing::Bare), words);
    }

    void states() {
        QCOMPARE(ViscaStatusText({CameraState::Connected, Problem::None, 0}),
                 QStringLiteral("подключена"));
        QCOMPARE(ViscaStatusText({CameraState::NoAnswer, Problem::NoReply, 0}),
                 QStringLiteral("нет ответа"));
        QCOMPARE(ViscaStatusText({CameraState::Refused, Problem::CameraError, 0x02}),
                 QStringLiteral("отказ: синтаксическая ошибка"));
        // 17 lies outside the range 1 to 16 passed last, and both limits appear in the text.
        QCOMPARE(ViscaPresetRefusalText(17, PresetRefusal::BeyondCount, {1, 16}),
                 QStringLiteral("предустановка 17: у камеры только 1–16"));
    }
};

QTEST_MAIN(ViscaWordsTextTest)
#include "ViscaWordsTextTest.moc"
