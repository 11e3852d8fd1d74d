/*
 * Turns a monitor row into the sentence the operator reads. RowMeaning hands VISCA rows to their
 * own reader and words the rest by the tap's verdict, often by wrapping what FrameWords says of
 * the bytes. FrameWords decodes them with ReadFrame, words the command through CommandWords and
 * puts a doubt about the framing at the very end, a place RowMeaning relies on. The formatters of
 * raw position values serve the command words as well. Nothing is kept between calls, and the
 * texts are translated anew each time.
 */
#include "ui/monitor/FrameWords.h"

#include <QCoreApplication>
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
#include "ui/monitor/ViscaRow.h"

namespace {

using Kind = FrameMeaning::Kind;

// Tilt answers above this many hundredths lie above the horizon, counted back from 360°.
constexpr int kTiltBelowMost = 18000;
// A full turn in hundredths of a degree, subtracted from answers above the horizon: 35500 becomes
// -500, shown as "-5,00°".
constexpr int kFullTurn = 36000;
// The raw zoom value that reads as 100,0 %.
constexpr int kZoomFull = 65535;

// Hundredths as "123,45", with a minus below zero.
QString Hundredths(int value) {
    // The sign is written apart from the digits because integer division would lose it between -1°
    // and 0: -50 splits into "-", 0 and 50 and reads "-0,50".
    const int whole = std::abs(value);
    return QStringLiteral("%1%2%3%4")
        .arg(value < 0 ? QStringLiteral("-") : QString())
        .arg(whole / 100)
        .arg(DecimalSeparator())
        .arg(whole % 100, 2, 10, QChar('0'));
}

// Shows the raw bytes, so a command without words of its own can still be recognised in the table.
QString Unknown(const FrameMeaning& f) {
    return QCoreApplication::translate("FrameWords", "неизвестная команда %1").arg(BytesHex(f.raw));
}

// Lists the directions first, then the speed, then zoom and focus, so the speed stands next to the
// pan and tilt words it belongs to. The bits are tested one by one, and a frame that sets several
// gets a word for each.
QString MotionWords(const FrameMeaning& f) {
    QStringList words;
    const bool pan = f.bits & (kMoveLeft | kMoveRight);
    const bool tilt = f.bits & (kMoveUp | kMoveDown);
    if (f.bits & kMoveLeft) words << QCoreApplication::translate("FrameWords", "влево");
    if (f.bits & kMoveRight) words << QCoreApplication::translate("FrameWords", "вправо");
    if (f.bits & kMoveUp) words << QCoreApplication::translate("FrameWords", "вверх");
    if (f.bits & kMoveDown) words << QCoreApplication::translate("FrameWords", "вниз");
    // With both axes moving the speed is a pair, pan before tilt, as in "31/20". With one axis the
    // speed of that axis alone is given, and a frame with zoom or focus alone gets no speed at
    // all.
    if (pan && tilt) {
        words << QCoreApplication::translate("FrameWords", "скорость %1/%2")
                     .arg(f.panSpeed)
                     .arg(f.tiltSpeed);
    } else if (pan || tilt) {
        words << QCoreApplication::translate("FrameWords", "скорость %1")
                     .arg(pan ? f.panSpeed : f.tiltSpeed);
    }
    if (f.bits & kMoveZoomTele) words << QCoreApplication::translate("FrameWords", "приблизить");
    if (f.bits & kMoveZoomWide) words << QCoreApplication::translate("FrameWords", "отдалить");
    if (f.bits & kMoveFocusFar) words << QCoreApplication::translate("FrameWords", "фокус дальше");
    if (f.bits & kMoveFocusNear) words << QCoreApplication::translate("FrameWords", "фокус ближе");
    return words.join(QStringLiteral(", "));
}

// A go to of a preset the panel reserves for a camera function names the function.
QString GoToPresetWords(int preset) {
    using namespace ReservedPreset;
    // Keeps the preset number in brackets after the function, because the number is what the frame
    // really carried.
    const auto reserved = [preset](const QString& function) {
        return QCoreApplication::translate("FrameWords", "%1 (предустановка %2)")
            .arg(function)
            .arg(preset);
    };
    // Three presets in a row stand for speeds 1 to 3, so kAutoScanSpeed1 + 2 reads as speed 3. The
    // ranges are tested before the switch, which handles single numbers.
    if (preset >= kAutoScanSpeed1 && preset < kAutoScanSpeed1 + 3) {
        return reserved(QCoreApplication::translate("FrameWords", "скорость автосканирования %1")
                            .arg(preset - kAutoScanSpeed1 + 1));
    }
    if (preset >= kAutoPanSpeed1 && preset < kAutoPanSpeed1 + 3) {
        return reserved(QCoreApplication::translate("FrameWords", "скорость автопанорамы %1")
                            .arg(preset - kAutoPanSpeed1 + 1));
    }
    switch (preset) {
        case kAuxOn: return reserved(QCoreApplication::translate("FrameWords", "AUX вкл."));
        case kAuxOff: return reserved(QCoreApplication::translate("FrameWords", "AUX выкл."));
        // The same number reads differently by command: a go to is a reset, while storing it sets
        // the left limit in SetPresetWords.
        case kLeftLimit: return reserved(QCoreApplication::translate("FrameWords", "сброс"));
        case kMenu: return reserved(QCoreApplication::translate("FrameWords", "меню камеры"));
        case kScanPanOff:
            return reserved(
                QCoreApplication::translate("FrameWords", "автосканирование и автопанорама выкл."));
        case kAutoScan:
            return reserved(QCoreApplication::translate("FrameWords", "автосканирование"));
        case kAutoPan: return reserved(QCoreApplication::translate("FrameWords", "автопанорама"));
        default:
            return QCoreApplication::translate("FrameWords", "перейти к предустановке %1")
                .arg(preset);
    }
}

// Storing has its own short list of reserved numbers, the two limits. The other numbers that
// GoToPresetWords treats as functions read here as ordinary presets being stored.
QString SetPresetWords(int preset) {
    switch (preset) {
        case ReservedPreset::kLeftLimit:
            return QCoreApplication::translate("FrameWords",
                                               "левая граница (записать предустановку %1)")
                .arg(preset);
        case ReservedPreset::kRightLimit:
            return QCoreApplication::translate("FrameWords",
                                               "правая граница (записать предустановку %1)")
                .arg(preset);
        default:
            return QCoreApplication::translate("FrameWords", "записать предустановку %1")
                .arg(preset);
    }
}

// The 0xA1 reply is named by its hex code; other codes are shown as the character they encode, so
// 0x41 appears as 'A'.
QString ReplyWords(const FrameMeaning& f) {
    if (f.replyCode == kReplyA1Code)
        return QCoreApplication::translate("FrameWords", "ответ 0xA1: %1").arg(f.value);
    return QCoreApplication::translate("FrameWords", "ответ '%1': %2")
        .arg(QChar(char16_t{f.replyCode}))
        .arg(f.value);
}

// The kind decides what f.value means: a preset or AUX number, a raw position, or the value of a
// reply. It must therefore be read only under the matching case.
QString CommandWords(const FrameMeaning& f) {
    switch (f.kind) {
        case Kind::Stop: return QCoreApplication::translate("FrameWords", "стоп");
        case Kind::Motion: return MotionWords(f);
        case Kind::SetPreset: return SetPresetWords(f.value);
        case Kind::ClearPreset:
            return QCoreApplication::translate("FrameWords", "стереть предустановку %1")
                .arg(f.value);
        case Kind::GoToPreset: return GoToPresetWords(f.value);
        case Kind::AuxOn:
            return QCoreApplication::translate("FrameWords", "AUX %1 вкл.").arg(f.value);
        case Kind::AuxOff:
            return QCoreApplication::translate("FrameWords", "AUX %1 выкл.").arg(f.value);
        case Kind::QueryPan:
            return QCoreApplication::translate("FrameWords", "запрос положения: панорама");
        case Kind::QueryTilt:
            return QCoreApplication::translate("FrameWords", "запрос положения: наклон");
        case Kind::QueryZoom:
            return QCoreApplication::translate("FrameWords", "запрос положения: зум");
        case Kind::AnswerPan:
            return QCoreApplication::translate("FrameWords", "положение: панорама ") +
                   PanValueText(f.value);
        case Kind::AnswerTilt:
            return QCoreApplication::translate("FrameWords", "положение: наклон ") +
                   TiltValueText(f.value);
        case Kind::AnswerZoom:
            return QCoreApplication::translate("FrameWords", "положение: зум ") +
                   ZoomValueText(f.value);
        case Kind::Reply: return ReplyWords(f);
        case Kind::Unknown: return Unknown(f);
    }
    // Reached when the kind holds a value outside the enumerators; the row then still shows its
    // bytes.
    return Unknown(f);
}

QString DoubtWords(FrameDoubt doubt) {
    switch (doubt) {
        case FrameDoubt::None: return {};
        case FrameDoubt::NoStart:
            return QCoreApplication::translate("FrameWords", "нет байта начала кадра");
        case FrameDoubt::NoEnd:
            return QCoreApplication::translate("FrameWords", "нет байта конца кадра");
        case FrameDoubt::BadChecksum:
            return QCoreApplication::translate("FrameWords", "контрольная сумма неверна");
    }
    return {};
}

}  // namespace

QString PanValueText(int raw) { return Hundredths(raw) + QStringLiteral("°"); }

// Zero is tested first, as the horizon belongs to neither side. A raw 1000 reads "10,00°" below
// the horizon, and exactly 18000 still counts as below.
QString TiltValueText(int raw) {
    if (raw == 0) return QCoreApplication::translate("FrameWords", "0,00° (горизонт)");
    if (raw > kTiltBelowMost)
        return QCoreApplication::translate("FrameWords", "%1° (выше горизонта)")
            .arg(Hundredths(raw - kFullTurn));
    return QCoreApplication::translate("FrameWords", "%1° (ниже горизонта)").arg(Hundredths(raw));
}

QChar DecimalSeparator() {
    // The translation may replace the comma, but its first character is taken, so it must never be
    // empty.
    return QCoreApplication::translate("FrameWords", ",", "decimal separator").at(0);
}

QString ZoomValueText(int raw) {
    // Computes tenths of a percent, with half the divisor added to round to nearest: 32768 gives
    // 500, shown as "50,0 %", and 65535 gives 1000, shown as "100,0 %". The largest product,
    // 65535000, fits an int.
    const int tenths = (raw * 1000 + kZoomFull / 2) / kZoomFull;
    return QStringLiteral("%1%2%3 %").arg(tenths / 10).arg(DecimalSeparator()).arg(tenths % 10);
}

// Bytes that ReadFrame does not accept are answered with their count instead of a guess at a
// command.
QString FrameWords(std::span<const uint8_t> bytes) {
    const std::optional<FrameMeaning> fields = ReadFrame(bytes);
    if (!fields)
        return QCoreApplication::translate("FrameWords", "не кадр, байт: %1").arg(bytes.size());
    QString words = QCoreApplication::translate("FrameWords", "Камера %1: %2")
                        .arg(fields->device)
                        .arg(CommandWords(*fields));
    // The doubt has to stay the last part of the text: RowMeaning checks the ending to avoid
    // giving the same reason twice.
    if (fields->doubt != FrameDoubt::None)
        words += QStringLiteral(" — ") + DoubtWords(fields->doubt);
    return words;
}

// VISCA rows leave before the switch, since their bytes must not be read as Pelco frames. The
// other rows are worded by the verdict the tap gave them.
QString RowMeaning(const LineEvent& event) {
    if (IsViscaRow(event)) return ViscaRowMeaning(event);
    switch (event.verdict) {
        case LineVerdict::Frame: return FrameWords(event.Bytes());
        case LineVerdict::BadChecksum: {
            // The tap's word stands even where the bytes held do not show the fault.
            const QString words = FrameWords(event.Bytes());
            // When FrameWords has found the bad checksum itself, the text already ends with this
            // reason and is returned as it is. With another doubt, such as a missing start byte,
            // the checksum reason is added after it.
            const QString reason = DoubtWords(FrameDoubt::BadChecksum);
            return words.endsWith(reason) ? words : words + QStringLiteral(" — ") + reason;
        }
        // The count comes from event.length, what the line carried, because the row may hold fewer
        // bytes than that.
        case LineVerdict::StrayBytes:
            return QCoreApplication::translate("FrameWords", "пропущено до начала кадра, байт: %1")
                .arg(event.length);
        case LineVerdict::ShortDatagram:
            return QCoreApplication::translate("FrameWords", "короткая датаграмма, байт: %1")
                .arg(event.length);
        // The reason for the drop leads, and the frame's words follow in brackets only if the
        // bytes can be read as a frame. Otherwise the reason stands alone, without a second remark
        // that they are no frame.
        case LineVerdict::NotFromEndpoint: {
            const QString reason =
                QCoreApplication::translate("FrameWords", "отброшено: не от камеры");
            return ReadFrame(event.Bytes())
                       ? QStringLiteral("%1 (%2)").arg(reason, FrameWords(event.Bytes()))
                       : reason;
        }
        case LineVerdict::SystemDropped:
            return QCoreApplication::translate("FrameWords", "система отбросила датаграмм: %1")
                .arg(event.systemDropped);
        case LineVerdict::Renewal:
            return FrameWords(event.Bytes()) + QStringLiteral(" — ") +
                   QCoreApplication::translate("FrameWords", "повтор удерживаемой команды");
        case LineVerdict::StopAgain:
            return FrameWords(event.Bytes()) + QStringLiteral(" — ") +
                   QCoreApplication::translate("FrameWords",
                                               "снова: камера двигалась после остановки");
        case LineVerdict::PresetRefused: break;  // a VISCA row's
    }
    // A verdict without words here leaves the meaning empty.
    return {};
}

// VISCA rows carry their camera number in the event, while a Pelco row's number is decoded from
// its bytes.
int RowCamera(const LineEvent& event) {
    if (IsViscaRow(event)) return event.camera;
    // Only these verdicts mark bytes taken as a whole frame. Skipped bytes or a short datagram
    // yield 0 even if their count happens to be that of a frame, so no camera is credited with
    // them by chance.
    const bool frameRow =
        event.verdict == LineVerdict::Frame || event.verdict == LineVerdict::BadChecksum ||
        event.verdict == LineVerdict::NotFromEndpoint || event.verdict == LineVerdict::Renewal ||
        event.verdict == LineVerdict::StopAgain;
    const std::optional<FrameMeaning> fields = frameRow ? ReadFrame(event.Bytes()) : std::nullopt;
    return fields ? fields->device : 0;
}
