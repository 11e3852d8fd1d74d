#include "ui/monitor/ViscaWordsText.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

using namespace visca;

QString T(const char* text) { return QCoreApplication::translate("ViscaWords", text); }

QString Speed(int speed) { return T("скорость %1").arg(speed); }

QString Directions(const Words& w) {
    QStringList words;
    if (w.pan == PanDirection::Left) words << T("влево");
    if (w.pan == PanDirection::Right) words << T("вправо");
    if (w.tilt == TiltDirection::Up) words << T("вверх");
    if (w.tilt == TiltDirection::Down) words << T("вниз");
    const bool pan = w.pan != PanDirection::Stop;
    const bool tilt = w.tilt != TiltDirection::Stop;
    if (pan && tilt) {
        words << T("скорость %1/%2").arg(w.panSpeed).arg(w.tiltSpeed);
    } else {
        words << Speed(pan ? w.panSpeed : w.tiltSpeed);
    }
    return words.join(QStringLiteral(", "));
}

QString Socket(const QString& what, int socket) {
    return T("%1 (гнездо %2)").arg(what).arg(socket);
}

QString Meaning(const Words& w) {
    switch (w.id) {
        case WordId::PanTilt: return Directions(w);
        case WordId::PanTiltStop: return T("стоп");
        case WordId::Home: return T("домой");
        case WordId::ZoomTele: return T("приблизить, %1").arg(Speed(w.speed));
        case WordId::ZoomWide: return T("отдалить, %1").arg(Speed(w.speed));
        case WordId::ZoomStop: return T("зум стоп");
        case WordId::FocusFar: return T("фокус дальше, %1").arg(Speed(w.speed));
        case WordId::FocusNear: return T("фокус ближе, %1").arg(Speed(w.speed));
        case WordId::FocusStop: return T("фокус стоп");
        case WordId::FocusAuto: return T("автофокус");
        case WordId::FocusManual: return T("ручной фокус");
        case WordId::MemorySet: return T("записать память %1").arg(w.memory);
        case WordId::MemoryRecall: return T("перейти к памяти %1").arg(w.memory);
        case WordId::MemoryReset: return T("стереть память %1").arg(w.memory);
        case WordId::MenuToggle: return T("меню камеры");
        case WordId::AddressSet: return T("назначить адреса");
        case WordId::AddressSetBack: return T("адреса назначены, следующий %1").arg(w.memory);
        case WordId::IfClear: return T("очистить буферы");
        case WordId::AskPanTilt: return T("запрос положения");
        case WordId::AskZoom: return T("запрос зума");
        case WordId::Ack: return Socket(T("принято"), w.socket);
        case WordId::Completion: return Socket(T("выполнено"), w.socket);
        case WordId::AnswerPanTilt:
            return T("положение: панорама %1, наклон %2").arg(w.panPosition).arg(w.tiltPosition);
        case WordId::AnswerZoom: return T("зум: %1").arg(w.zoomPosition);
        case WordId::Answer: return T("ответ на запрос");
        case WordId::Error: return Socket(T("ошибка: %1").arg(ViscaErrorText(w.error)), w.socket);
        case WordId::ControlReset: return T("сброс счётчика");
        case WordId::ResetDone: return T("счётчик сброшен");
        case WordId::SequenceError: return T("ошибка номера");
        case WordId::MessageError: return T("ошибка сообщения");
        case WordId::Unknown: break;
    }
    return T("неизвестное сообщение");
}

}  // namespace

QString ViscaWordsText(const Words& words) {
    QString text = Meaning(words);
    if (words.camera > 0) text = T("Камера %1: %2").arg(words.camera).arg(text);
    if (words.sequence) text += T(" (№ %1)").arg(*words.sequence);
    return text;
}

QString ViscaPacketText(std::span<const uint8_t> wire, Framing framing) {
    if (framing == Framing::Bare) return ViscaWordsText(WordsOf(Message::Of(wire)));
    const IpPackets split = SplitDatagram(wire);
    QStringList lines;
    for (const IpPacket& packet : split.packets) lines << ViscaWordsText(WordsOf(packet));
    if (!split.whole) lines << T("неполный заголовок");
    return lines.join(QStringLiteral("; "));
}

QString ViscaErrorText(uint8_t error) {
    switch (static_cast<ErrorCode>(error)) {
        case ErrorCode::MessageLength: return T("неверная длина сообщения");
        case ErrorCode::Syntax: return T("синтаксическая ошибка");
        case ErrorCode::BufferFull: return T("буфер команд заполнен");
        case ErrorCode::Cancelled: return T("команда отменена");
        case ErrorCode::NoSocket: return T("нет такого гнезда");
        case ErrorCode::NotExecutable: return T("команда невыполнима");
    }
    return T("код %1").arg(error, 2, 16, QChar('0'));
}

QString ViscaStatusText(const Status& status) {
    switch (status.problem) {
        case Problem::None: break;
        case Problem::NoReply: return T("нет ответа");
        case Problem::StopUnanswered: return T("нет ответа на стоп");
        case Problem::CameraError: return T("отказ: %1").arg(ViscaErrorText(status.error));
        case Problem::MessageError: return T("отказ: ошибка сообщения");
        case Problem::SendFailed: return T("нет связи");
    }
    return status.state == CameraState::Connected ? T("подключена") : T("не опрошена");
}

QString ViscaPresetRefusalText(int preset, PresetRefusal reason, const PresetNumbering& numbering) {
    const int last = numbering.first + numbering.count - 1;
    if (reason == PresetRefusal::BelowFirst) {
        return T("предустановка %1: камера считает с %2").arg(preset).arg(numbering.first);
    }
    return T("предустановка %1: у камеры только %2–%3").arg(preset).arg(numbering.first).arg(last);
}
