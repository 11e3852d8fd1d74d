#include "ui/monitor/FrameWords.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "protocol/LineEvent.h"
#include "protocol/ReservedPresets.h"
#include "ui/monitor/FrameFields.h"
#include "ui/monitor/LineColumns.h"
#include "ui/monitor/ReplyCodes.h"

namespace {

// Pelco D's command bits.
constexpr uint8_t kPanRight = 0x02;
constexpr uint8_t kPanLeft = 0x04;
constexpr uint8_t kTiltUp = 0x08;
constexpr uint8_t kTiltDown = 0x10;
constexpr uint8_t kZoomTele = 0x20;
constexpr uint8_t kZoomWide = 0x40;
constexpr uint8_t kFocusFar = 0x80;
constexpr uint8_t kFocusNear = 0x01;  // command1
constexpr uint8_t kExtendedBit = 0x01;

// Extended commands (command2 with command1 0).
constexpr uint8_t kSetPreset = 0x03;
constexpr uint8_t kClearPreset = 0x05;
constexpr uint8_t kGoToPreset = 0x07;
constexpr uint8_t kSetAux = 0x09;
constexpr uint8_t kClearAux = 0x0B;
constexpr uint8_t kQueryPan = 0x51;
constexpr uint8_t kQueryTilt = 0x53;
constexpr uint8_t kQueryZoom = 0x55;
constexpr uint8_t kAnswerPan = 0x59;
constexpr uint8_t kAnswerTilt = 0x5B;
constexpr uint8_t kAnswerZoom = 0x5D;

// Tilt answers above this many hundredths lie above the horizon, counted back from 360°.
constexpr int kTiltBelowMost = 18000;
constexpr int kFullTurn = 36000;
constexpr int kZoomFull = 65535;

// Hundredths as "123,45", with a minus below zero.
QString Hundredths(int value) {
    const int whole = std::abs(value);
    return QStringLiteral("%1%2,%3")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(whole % 100, 2, 10, QChar('0'));
}

QString Unknown(const FrameFields& f) {
    return QStringLiteral("неизвестная команда %1")
        .arg(BytesHex(std::array{f.command1, f.command2, f.data1, f.data2}));
}

QString MotionWords(const FrameFields& f) {
    constexpr uint8_t kKnown =
        kPanRight | kPanLeft | kTiltUp | kTiltDown | kZoomTele | kZoomWide | kFocusFar;
    if ((f.command1 & ~kFocusNear) != 0 || (f.command2 & ~kKnown) != 0) return Unknown(f);
    if (f.command1 == 0 && f.command2 == 0) {
        return f.data1 == 0 && f.data2 == 0 ? QStringLiteral("стоп") : Unknown(f);
    }
    QStringList words;
    const bool pan = f.command2 & (kPanLeft | kPanRight);
    const bool tilt = f.command2 & (kTiltUp | kTiltDown);
    if (f.command2 & kPanLeft) words << QStringLiteral("влево");
    if (f.command2 & kPanRight) words << QStringLiteral("вправо");
    if (f.command2 & kTiltUp) words << QStringLiteral("вверх");
    if (f.command2 & kTiltDown) words << QStringLiteral("вниз");
    if (pan && tilt) {
        words << QStringLiteral("скорость %1/%2").arg(f.data1).arg(f.data2);
    } else if (pan || tilt) {
        words << QStringLiteral("скорость %1").arg(pan ? f.data1 : f.data2);
    }
    if (f.command2 & kZoomTele) words << QStringLiteral("приблизить");
    if (f.command2 & kZoomWide) words << QStringLiteral("отдалить");
    if (f.command2 & kFocusFar) words << QStringLiteral("фокус дальше");
    if (f.command1 & kFocusNear) words << QStringLiteral("фокус ближе");
    return words.join(QStringLiteral(", "));
}

// A go to of a preset the panel reserves for a camera function names the function.
QString GoToPresetWords(int preset) {
    using namespace ReservedPreset;
    const auto reserved = [preset](const QString& function) {
        return QStringLiteral("%1 (предустановка %2)").arg(function).arg(preset);
    };
    if (preset >= kAutoScanSpeed1 && preset < kAutoScanSpeed1 + 3) {
        return reserved(
            QStringLiteral("скорость автосканирования %1").arg(preset - kAutoScanSpeed1 + 1));
    }
    if (preset >= kAutoPanSpeed1 && preset < kAutoPanSpeed1 + 3) {
        return reserved(
            QStringLiteral("скорость автопанорамы %1").arg(preset - kAutoPanSpeed1 + 1));
    }
    switch (preset) {
        case kAuxOn: return reserved(QStringLiteral("AUX вкл."));
        case kAuxOff: return reserved(QStringLiteral("AUX выкл."));
        case kLeftLimit: return reserved(QStringLiteral("сброс"));
        case kMenu: return reserved(QStringLiteral("меню камеры"));
        case kScanPanOff: return reserved(QStringLiteral("автосканирование и автопанорама выкл."));
        case kAutoScan: return reserved(QStringLiteral("автосканирование"));
        case kAutoPan: return reserved(QStringLiteral("автопанорама"));
        default: return QStringLiteral("перейти к предустановке %1").arg(preset);
    }
}

QString SetPresetWords(int preset) {
    switch (preset) {
        case ReservedPreset::kLeftLimit:
            return QStringLiteral("левая граница (записать предустановку %1)").arg(preset);
        case ReservedPreset::kRightLimit:
            return QStringLiteral("правая граница (записать предустановку %1)").arg(preset);
        default: return QStringLiteral("записать предустановку %1").arg(preset);
    }
}

QString ReplyWords(const FrameFields& f) {
    if (f.command2 == kReplyA1Code) return QStringLiteral("ответ 0xA1: %1").arg(f.data2);
    return QStringLiteral("ответ '%1': %2")
        .arg(QChar(char16_t{f.command2}))
        .arg(f.data1 * 256 + f.data2);
}

// Commands that carry a preset or AUX number in data byte 2, with data byte 1 at 0.
std::optional<QString> NumberedWords(uint8_t command, int number) {
    switch (command) {
        case kSetPreset: return SetPresetWords(number);
        case kClearPreset: return QStringLiteral("стереть предустановку %1").arg(number);
        case kGoToPreset: return GoToPresetWords(number);
        case kSetAux: return QStringLiteral("AUX %1 вкл.").arg(number);
        case kClearAux: return QStringLiteral("AUX %1 выкл.").arg(number);
        default: return std::nullopt;
    }
}

QString ExtendedWords(const FrameFields& f) {
    if (f.data1 == 0) {
        if (std::optional<QString> words = NumberedWords(f.command2, f.data2)) return *words;
    }
    const int value = f.data1 * 256 + f.data2;
    switch (f.command2) {
        case kQueryPan: return QStringLiteral("запрос положения: панорама");
        case kQueryTilt: return QStringLiteral("запрос положения: наклон");
        case kQueryZoom: return QStringLiteral("запрос положения: зум");
        case kAnswerPan: return QStringLiteral("положение: панорама ") + PanValueText(value);
        case kAnswerTilt: return QStringLiteral("положение: наклон ") + TiltValueText(value);
        case kAnswerZoom: return QStringLiteral("положение: зум ") + ZoomValueText(value);
        default: break;
    }
    const bool reply = f.command2 == kReplyA1Code ||
                       std::ranges::find(kReplySlotCodes, f.command2) != kReplySlotCodes.end();
    return reply ? ReplyWords(f) : Unknown(f);
}

QString CommandWords(const FrameFields& f) {
    const bool extended = f.command1 == 0 && (f.command2 & kExtendedBit);
    return extended ? ExtendedWords(f) : MotionWords(f);
}

QString DoubtWords(FrameDoubt doubt) {
    switch (doubt) {
        case FrameDoubt::None: return {};
        case FrameDoubt::NoStart: return QStringLiteral("нет байта начала кадра");
        case FrameDoubt::NoEnd: return QStringLiteral("нет байта конца кадра");
        case FrameDoubt::BadChecksum: return QStringLiteral("контрольная сумма неверна");
    }
    return {};
}

}  // namespace

QString PanValueText(int raw) { return Hundredths(raw) + QStringLiteral("°"); }

QString TiltValueText(int raw) {
    if (raw == 0) return QStringLiteral("0,00° (горизонт)");
    if (raw > kTiltBelowMost)
        return QStringLiteral("%1° (выше горизонта)").arg(Hundredths(raw - kFullTurn));
    return QStringLiteral("%1° (ниже горизонта)").arg(Hundredths(raw));
}

QString ZoomValueText(int raw) {
    const int tenths = (raw * 1000 + kZoomFull / 2) / kZoomFull;
    return QStringLiteral("%1,%2 %").arg(tenths / 10).arg(tenths % 10);
}

QString FrameWords(std::span<const uint8_t> bytes) {
    const std::optional<FrameFields> fields = ReadFrameFields(bytes);
    if (!fields) return QStringLiteral("не кадр, байт: %1").arg(bytes.size());
    QString words = QStringLiteral("Камера %1: %2").arg(fields->device).arg(CommandWords(*fields));
    if (fields->doubt != FrameDoubt::None)
        words += QStringLiteral(" — ") + DoubtWords(fields->doubt);
    return words;
}

QString RowMeaning(const LineEvent& event) {
    switch (event.verdict) {
        case LineVerdict::Frame: return FrameWords(event.Bytes());
        case LineVerdict::BadChecksum: {
            // The tap's word stands even where the bytes held do not show the fault.
            const QString words = FrameWords(event.Bytes());
            const QString reason = DoubtWords(FrameDoubt::BadChecksum);
            return words.endsWith(reason) ? words : words + QStringLiteral(" — ") + reason;
        }
        case LineVerdict::StrayBytes:
            return QStringLiteral("пропущено до начала кадра, байт: %1").arg(event.length);
        case LineVerdict::ShortDatagram:
            return QStringLiteral("короткая датаграмма, байт: %1").arg(event.length);
        case LineVerdict::NotFromEndpoint: {
            const QString reason = QStringLiteral("отброшено: не от камеры");
            return ReadFrameFields(event.Bytes())
                       ? QStringLiteral("%1 (%2)").arg(reason, FrameWords(event.Bytes()))
                       : reason;
        }
        case LineVerdict::SystemDropped:
            return QStringLiteral("система отбросила датаграмм: %1").arg(event.systemDropped);
        case LineVerdict::Renewal:
            return FrameWords(event.Bytes()) + QStringLiteral(" — ") +
                   QCoreApplication::translate("FrameWords", "повтор удерживаемой команды");
        case LineVerdict::StopAgain:
            return FrameWords(event.Bytes()) + QStringLiteral(" — ") +
                   QCoreApplication::translate("FrameWords",
                                               "снова: камера двигалась после остановки");
    }
    return {};
}

int RowCamera(const LineEvent& event) {
    const bool frameRow =
        event.verdict == LineVerdict::Frame || event.verdict == LineVerdict::BadChecksum ||
        event.verdict == LineVerdict::NotFromEndpoint || event.verdict == LineVerdict::Renewal ||
        event.verdict == LineVerdict::StopAgain;
    const std::optional<FrameFields> fields =
        frameRow ? ReadFrameFields(event.Bytes()) : std::nullopt;
    return fields ? fields->device : 0;
}
