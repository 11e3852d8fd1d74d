/*
 * Turns the camera table's codes, link settings and live routes into the short texts the operator
 * reads. The functions keep nothing between calls and build on one another: a route's state text
 * hands a VISCA drive on to ViscaStateText and borrows a refusal's wording for a line the panel
 * owns. Whether a state shows red is worked out separately from the same route, so a new state has
 * to be added to both the text and the red test.
 */
#include "ui/cameras/CameraTableTexts.h"

#include <QCoreApplication>

#include "model/InetText.h"
#include "protocol/FrameLine.h"
#include "protocol/visca/TableViscaDrive.h"
#include "ui/monitor/ViscaWordsText.h"

// The number goes into the NumberTaken text alone, so a caller with none to give may pass 0, as
// TableStateText does. The switch has no default: a reason without a case falls out of it and
// gives an empty string.
QString RefusalText(CameraRefusal refusal, int number) {
    switch (refusal) {
        case CameraRefusal::NumberOutOfRange:
            return QCoreApplication::translate("CamerasWindow", "Номер камеры — от 1 до 64");
        case CameraRefusal::NumberTaken:
            return QCoreApplication::translate("CamerasWindow",
                                               "Номер %1 уже занят другой камерой таблицы")
                .arg(number);
        case CameraRefusal::WireAddressOutOfRange:
            return QCoreApplication::translate("CamerasWindow", "Адрес на линии — от 1 до 255");
        case CameraRefusal::NoPort:
            return QCoreApplication::translate("CamerasWindow", "Укажите последовательный порт");
        case CameraRefusal::NoEndpoint:
            return QCoreApplication::translate("CamerasWindow", "Укажите адрес и порт UDP");
        case CameraRefusal::BadRate:
            return QCoreApplication::translate("CamerasWindow",
                                               "Скорость линии: 2400, 4800, 9600 или 57600 бит/с");
        case CameraRefusal::PanelsOwnLine:
            return QCoreApplication::translate(
                "CamerasWindow", "Это собственная линия панели: используйте диалог настройки");
        case CameraRefusal::ViscaAddressOutOfRange:
            return QCoreApplication::translate("CamerasWindow",
                                               "Адрес камеры VISCA — от 1 до 7 на линии, 1 по IP");
        case CameraRefusal::ViscaTopSpeedOutOfRange:
            return QCoreApplication::translate("CamerasWindow",
                                               "Наибольшая скорость VISCA — от 0x01 до 0x18");
        case CameraRefusal::ViscaPresetsOutOfRange:
            return QCoreApplication::translate(
                "CamerasWindow", "Первая предустановка — 0 или 1, предустановок — от 1 до 128");
        case CameraRefusal::ViscaPortShared:
            return QCoreApplication::translate(
                "CamerasWindow",
                "Этот порт уже занят другой камерой таблицы (VISCA — одна на порт)");
    }
    return {};
}

QString KindText(CameraKind kind) {
    switch (kind) {
        case CameraKind::PelcoD: return QStringLiteral("Pelco D");
        case CameraKind::PelcoP: return QStringLiteral("Pelco P");
        case CameraKind::Onvif: return QStringLiteral("ONVIF");
        case CameraKind::Visca: return QStringLiteral("VISCA");
    }
    return {};
}

QString LinkConfigText(const CameraLinkConfig& link) {
    if (const auto* udp = std::get_if<UdpLineConfig>(&link)) {
        return QStringLiteral("%1:%2")
            .arg(QString::fromStdString(InetNtoa(udp->address)))
            .arg(udp->port);
    }
    // Whatever is not UDP is taken to be serial; std::get throws std::bad_variant_access for
    // another alternative, so a new link kind needs its own branch above. Port COM3 at 9600 with
    // RTS gives "COM3, 9600 бит/с, RTS".
    const auto& serial = std::get<SerialLineConfig>(link);
    QString text = QCoreApplication::translate("CamerasWindow", "%1, %2 бит/с")
                       .arg(QString::fromStdString(serial.port))
                       .arg(serial.baudRate);
    if (serial.rtsDirection) text += QStringLiteral(", RTS");
    return text;
}

// The first case that holds wins, so the order ranks the states: an overridden entry hides a line
// fault, and a line fault hides what a VISCA drive reports.
QString TableStateText(const CameraRoute& route) {
    if (route.tableEntryIgnored)
        return QCoreApplication::translate("CamerasWindow",
                                           "не используется: этот номер занят IP-камерой (ONVIF)");
    // This fault is a marker to compare with. Tested after the general case below, it would be
    // shown to the operator as it stands, behind "линия недоступна".
    if (route.lineFault == kPanelsOwnLineFault) return RefusalText(CameraRefusal::PanelsOwnLine, 0);
    if (!route.lineFault.empty())
        return QCoreApplication::translate("CamerasWindow", "линия недоступна: %1")
            .arg(QString::fromStdString(route.lineFault));
    // A VISCA route ends here, so movedAfterStop is reported for the other protocols.
    if (route.visca != nullptr) return ViscaStateText(*route.visca);
    if (route.movedAfterStop)
        return QCoreApplication::translate(
            "CamerasWindow", "готова; после остановки ещё двигалась: остановлена снова");
    return QCoreApplication::translate("CamerasWindow", "готова");
}

// A camera that moved after its stop and was stopped again counts as ready, not bad.
bool TableStateIsBad(const CameraRoute& route) {
    if (!route.lineFault.empty() || route.tableEntryIgnored) return true;
    if (route.visca == nullptr) return false;
    const visca::CameraState state = route.visca->CurrentStatus().state;
    return state == visca::CameraState::NoAnswer || state == visca::CameraState::Refused ||
           route.visca->LastRefusal().has_value();
}

QString ViscaStateText(const visca::TableViscaDrive& camera) {
    QString text = ViscaStatusText(camera.CurrentStatus());
    // A refused preset is added to the status rather than replacing it, so both stay readable.
    if (const auto& refused = camera.LastRefusal()) {
        text += QStringLiteral("; ") +
                ViscaPresetRefusalText(refused->preset, refused->reason, refused->numbering);
    }
    return text;
}
