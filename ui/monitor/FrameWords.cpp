#include "ui/monitor/FrameWords.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "protocol/FrameCodec.h"
#include "protocol/LineEvent.h"
#include "protocol/ReservedPresets.h"
#include "ui/monitor/LineColumns.h"
#include "ui/monitor/ReplyCodes.h"

namespace {

using Kind = FrameMeaning::Kind;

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

QString Unknown(const FrameMeaning& f) {
    return QStringLiteral("неизвестная команда %1").arg(BytesHex(f.raw));
}

QString MotionWords(const FrameMeaning& f) {
    QStringList words;
    const bool pan = f.bits & (kMoveLeft | kMoveRight);
    const bool tilt = f.bits & (kMoveUp | kMoveDown);
    if (f.bits & kMoveLeft) words << QStringLiteral("влево");
    if (f.bits & kMoveRight) words << QStringLiteral("вправо");
    if (f.bits & kMoveUp) words << QStringLiteral("вверх");
    if (f.bits & kMoveDown) words << QStringLiteral("вниз");
    if (pan && tilt) {
        words << QStringLiteral("скорость %1/%2").arg(f.panSpeed).arg(f.tiltSpeed);
    } else if (pan || tilt) {
        words << QStringLiteral("скорость %1").arg(pan ? f.panSpeed : f.tiltSpeed);
    }
    if (f.bits & kMoveZoomTele) words << QStringLiteral("приблизить");
    if (f.bits & kMoveZoomWide) words << QStringLiteral("отдалить");
    if (f.bits & kMoveFocusFar) words << QStringLiteral("фокус дальше");
    if (f.bits & kMoveFocusNear) words << QStringLiteral("фокус ближе");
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

QString ReplyWords(const FrameMeaning& f) {
    if (f.replyCode == kReplyA1Code) return QStringLiteral("ответ 0xA1: %1").arg(f.value);
    return QStringLiteral("ответ '%1': %2").arg(QChar(char16_t{f.replyCode})).arg(f.value);
}

QString CommandWords(const FrameMeaning& f) {
    switch (f.kind) {
        case Kind::Stop: return QStringLiteral("стоп");
        case Kind::Motion: return MotionWords(f);
        case Kind::SetPreset: return SetPresetWords(f.value);
        case Kind::ClearPreset: return QStringLiteral("стереть предустановку %1").arg(f.value);
        case Kind::GoToPreset: return GoToPresetWords(f.value);
        case Kind::AuxOn: return QStringLiteral("AUX %1 вкл.").arg(f.value);
        case Kind::AuxOff: return QStringLiteral("AUX %1 выкл.").arg(f.value);
        case Kind::QueryPan: return QStringLiteral("запрос положения: панорама");
        case Kind::QueryTilt: return QStringLiteral("запрос положения: наклон");
        case Kind::QueryZoom: return QStringLiteral("запрос положения: зум");
        case Kind::AnswerPan: return QStringLiteral("положение: панорама ") + PanValueText(f.value);
        case Kind::AnswerTilt: return QStringLiteral("положение: наклон ") + TiltValueText(f.value);
        case Kind::AnswerZoom: return QStringLiteral("положение: зум ") + ZoomValueText(f.value);
        case Kind::Reply: return ReplyWords(f);
        case Kind::Unknown: return Unknown(f);
    }
    return Unknown(f);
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
    const std::optional<FrameMeaning> fields = ReadFrame(bytes);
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
            return ReadFrame(event.Bytes())
                       ? QStringLiteral("%1 (%2)").arg(reason, FrameWords(event.Bytes()))
                       : reason;
        }
        case LineVerdict::SystemDropped:
            return QStringLiteral("система отбросила датаграмм: %1").arg(event.systemDropped);
    }
    return {};
}

int RowCamera(const LineEvent& event) {
    const bool frameRow = event.verdict == LineVerdict::Frame ||
                          event.verdict == LineVerdict::BadChecksum ||
                          event.verdict == LineVerdict::NotFromEndpoint;
    const std::optional<FrameMeaning> fields = frameRow ? ReadFrame(event.Bytes()) : std::nullopt;
    return fields ? fields->device : 0;
}
