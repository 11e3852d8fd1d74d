/*
 * Turns decoded VISCA packets, error codes, camera status and preset refusals into text for the
 * operator. Bytes from the wire are split by framing, decoded by the codec's WordsOf, and handed
 * to ViscaWordsText, which wraps the phrase chosen by Meaning with the camera's number in front
 * and the sequence number behind. The error wording is shared: a packet that reports an error and
 * a status that remembers one read the same. Nothing is stored between calls, and the translation
 * is looked up at the time of each call.
 */
#include "ui/monitor/ViscaWordsText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using namespace visca;

QString Speed(int speed) {
    return QCoreApplication::translate("ViscaWords", "скорость %1").arg(speed);
}

// Pan is named before tilt, so Left and Up at speeds 12 and 10 read "влево, вверх, скорость
// 12/10", while Left alone reads "влево, скорость 12".
QString Directions(const Words& w) {
    QStringList words;
    if (w.pan == PanDirection::Left) words << QCoreApplication::translate("ViscaWords", "влево");
    if (w.pan == PanDirection::Right) words << QCoreApplication::translate("ViscaWords", "вправо");
    if (w.tilt == TiltDirection::Up) words << QCoreApplication::translate("ViscaWords", "вверх");
    if (w.tilt == TiltDirection::Down) words << QCoreApplication::translate("ViscaWords", "вниз");
    const bool pan = w.pan != PanDirection::Stop;
    const bool tilt = w.tilt != TiltDirection::Stop;
    if (pan && tilt) {
        // The pair is in pan/tilt order, the same order as the direction words before it.
        words << QCoreApplication::translate("ViscaWords", "скорость %1/%2")
                     .arg(w.panSpeed)
                     .arg(w.tiltSpeed);
    } else {
        // A VISCA drive command carries a speed for both axes, even for the one standing still, so
        // the moving axis decides which of the two is worth showing.
        words << Speed(pan ? w.panSpeed : w.tiltSpeed);
    }
    return words.join(QStringLiteral(", "));
}

// The phrase goes in before the socket number, and the second arg scans the result again, so a
// phrase passed here must not contain a "%1"-like mark of its own.
QString Socket(const QString& what, int socket) {
    return QCoreApplication::translate("ViscaWords", "%1 (гнездо %2)").arg(what).arg(socket);
}

// The id decides which fields of Words are read; the others are not looked at. The switch has no
// default, so a compiler that checks enum switches can point out a new WordId without a phrase
// here.
QString Meaning(const Words& w) {
    switch (w.id) {
        case WordId::PanTilt: return Directions(w);
        case WordId::PanTiltStop: return QCoreApplication::translate("ViscaWords", "стоп");
        case WordId::Home: return QCoreApplication::translate("ViscaWords", "домой");
        case WordId::ZoomTele:
            return QCoreApplication::translate("ViscaWords", "приблизить, %1").arg(Speed(w.speed));
        case WordId::ZoomWide:
            return QCoreApplication::translate("ViscaWords", "отдалить, %1").arg(Speed(w.speed));
        case WordId::ZoomStop: return QCoreApplication::translate("ViscaWords", "зум стоп");
        case WordId::FocusFar:
            return QCoreApplication::translate("ViscaWords", "фокус дальше, %1")
                .arg(Speed(w.speed));
        case WordId::FocusNear:
            return QCoreApplication::translate("ViscaWords", "фокус ближе, %1").arg(Speed(w.speed));
        case WordId::FocusStop: return QCoreApplication::translate("ViscaWords", "фокус стоп");
        case WordId::FocusAuto: return QCoreApplication::translate("ViscaWords", "автофокус");
        case WordId::FocusManual: return QCoreApplication::translate("ViscaWords", "ручной фокус");
        case WordId::MemorySet:
            // The memory number is shown just as the codec gives it; no offset between the wire
            // and the operator's numbering is added here.
            return QCoreApplication::translate("ViscaWords", "записать память %1").arg(w.memory);
        case WordId::MemoryRecall:
            return QCoreApplication::translate("ViscaWords", "перейти к памяти %1").arg(w.memory);
        case WordId::MemoryReset:
            return QCoreApplication::translate("ViscaWords", "стереть память %1").arg(w.memory);
        case WordId::MenuToggle: return QCoreApplication::translate("ViscaWords", "меню камеры");
        case WordId::AddressSet:
            return QCoreApplication::translate("ViscaWords", "назначить адреса");
        case WordId::AddressSetBack:
            // For this id the memory field carries the next free address of the chain, not a
            // preset.
            return QCoreApplication::translate("ViscaWords", "адреса назначены, следующий %1")
                .arg(w.memory);
        case WordId::IfClear: return QCoreApplication::translate("ViscaWords", "очистить буферы");
        case WordId::AskPanTilt:
            return QCoreApplication::translate("ViscaWords", "запрос положения");
        case WordId::AskZoom: return QCoreApplication::translate("ViscaWords", "запрос зума");
        case WordId::Ack:
            // The socket is shown with both the acknowledgement and the completion, so that when
            // two commands run at once the operator can tell which one has ended.
            return Socket(QCoreApplication::translate("ViscaWords", "принято"), w.socket);
        case WordId::Completion:
            return Socket(QCoreApplication::translate("ViscaWords", "выполнено"), w.socket);
        case WordId::AnswerPanTilt:
            return QCoreApplication::translate("ViscaWords", "положение: панорама %1, наклон %2")
                .arg(w.panPosition)
                .arg(w.tiltPosition);
        case WordId::AnswerZoom:
            return QCoreApplication::translate("ViscaWords", "зум: %1").arg(w.zoomPosition);
        case WordId::Answer: return QCoreApplication::translate("ViscaWords", "ответ на запрос");
        case WordId::Error:
            // The error text is set into its phrase first and the socket added around it:
            // NotExecutable on socket 1 reads "ошибка: команда невыполнима (гнездо 1)".
            return Socket(QCoreApplication::translate("ViscaWords", "ошибка: %1")
                              .arg(ViscaErrorText(w.error)),
                          w.socket);
        // This id and the three after it come from the control packets of VISCA over IP, which
        // look after the sequence counter and report header faults instead of driving the camera.
        case WordId::ControlReset:
            return QCoreApplication::translate("ViscaWords", "сброс счётчика");
        case WordId::ResetDone: return QCoreApplication::translate("ViscaWords", "счётчик сброшен");
        case WordId::SequenceError:
            return QCoreApplication::translate("ViscaWords", "ошибка номера");
        case WordId::MessageError:
            return QCoreApplication::translate("ViscaWords", "ошибка сообщения");
        // Leaves the switch for the fallback below, which also catches a value outside the enum.
        case WordId::Unknown: break;
    }
    return QCoreApplication::translate("ViscaWords", "неизвестное сообщение");
}

}  // namespace

QString ViscaWordsText(const Words& words) {
    QString text = Meaning(words);
    // Without a positive camera number the phrase stands alone. The finished phrase is inserted
    // last, so nothing in it is taken for a placeholder.
    if (words.camera > 0)
        text =
            QCoreApplication::translate("ViscaWords", "Камера %1: %2").arg(words.camera).arg(text);
    // Tests whether there is a number, not its value: sequence number 0 is still shown.
    if (words.sequence)
        text += QCoreApplication::translate("ViscaWords", " (№ %1)").arg(*words.sequence);
    return text;
}

// Bare framing means the whole span is one message. Otherwise a datagram may hold several packets,
// and their texts are joined into one string with "; " between them, in the order they were split.
QString ViscaPacketText(std::span<const uint8_t> wire, Framing framing) {
    if (framing == Framing::Bare) return ViscaWordsText(WordsOf(Message::Of(wire)));
    const IpPackets split = SplitDatagram(wire);
    QStringList lines;
    for (const IpPacket& packet : split.packets) lines << ViscaWordsText(WordsOf(packet));
    // A datagram cut short still shows the packets that could be split off; the note comes after
    // them.
    if (!split.whole) lines << QCoreApplication::translate("ViscaWords", "неполный заголовок");
    return lines.join(QStringLiteral("; "));
}

QString ViscaErrorText(uint8_t error) {
    // Any byte can arrive from a camera, so the cast may give a value the enum does not name. Such
    // a value matches no case and reaches the return after the switch.
    switch (static_cast<ErrorCode>(error)) {
        case ErrorCode::MessageLength:
            return QCoreApplication::translate("ViscaWords", "неверная длина сообщения");
        case ErrorCode::Syntax:
            return QCoreApplication::translate("ViscaWords", "синтаксическая ошибка");
        case ErrorCode::BufferFull:
            return QCoreApplication::translate("ViscaWords", "буфер команд заполнен");
        case ErrorCode::Cancelled:
            return QCoreApplication::translate("ViscaWords", "команда отменена");
        case ErrorCode::NoSocket:
            return QCoreApplication::translate("ViscaWords", "нет такого гнезда");
        case ErrorCode::NotExecutable:
            return QCoreApplication::translate("ViscaWords", "команда невыполнима");
    }
    // Two hex digits, padded with a zero: an unnamed code 10 reads "код 0a".
    return QCoreApplication::translate("ViscaWords", "код %1").arg(error, 2, 16, QChar('0'));
}

// A problem outranks the state: a camera that is Connected but has a problem shows the problem,
// and the state is looked at for Problem::None alone.
QString ViscaStatusText(const Status& status) {
    switch (status.problem) {
        case Problem::None: break;
        case Problem::NoReply: return QCoreApplication::translate("ViscaWords", "нет ответа");
        case Problem::StopUnanswered:
            return QCoreApplication::translate("ViscaWords", "нет ответа на стоп");
        case Problem::CameraError:
            // The error field is read for this problem only; for the others it plays no part in
            // the text.
            return QCoreApplication::translate("ViscaWords", "отказ: %1")
                .arg(ViscaErrorText(status.error));
        case Problem::MessageError:
            return QCoreApplication::translate("ViscaWords", "отказ: ошибка сообщения");
        case Problem::SendFailed: return QCoreApplication::translate("ViscaWords", "нет связи");
    }
    // Every state other than Connected reads as not polled yet, so a new CameraState would too
    // until it gets words of its own.
    return status.state == CameraState::Connected
               ? QCoreApplication::translate("ViscaWords", "подключена")
               : QCoreApplication::translate("ViscaWords", "не опрошена");
}

QString ViscaPresetRefusalText(int preset, PresetRefusal reason, const PresetNumbering& numbering) {
    // The last number counts from the camera's first: first 1 and count 16 give 16, first 0 and
    // count 16 give 15.
    const int last = numbering.first + numbering.count - 1;
    if (reason == PresetRefusal::BelowFirst) {
        return QCoreApplication::translate("ViscaWords", "предустановка %1: камера считает с %2")
            .arg(preset)
            .arg(numbering.first);
    }
    // Reached for each reason other than BelowFirst. Preset 17 with numbers 1 to 16 reads
    // "предустановка 17: у камеры только 1–16".
    return QCoreApplication::translate("ViscaWords", "предустановка %1: у камеры только %2–%3")
        .arg(preset)
        .arg(numbering.first)
        .arg(last);
}
