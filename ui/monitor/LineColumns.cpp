/*
 * Formats the fields of a line event for the monitor's table and its saved text. Each function
 * depends on its arguments and the current translation alone, with no state between calls.
 * LinkText builds on EndText for one or both ends of a link, and RowBytesText on BytesHex.
 */
#include "ui/monitor/LineColumns.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include "model/InetText.h"

namespace {

// The kind decides which fields of the link are read. A port of 0 means that none is known, so the
// address then stands without a colon.
QString EndText(const LineLink& end) {
    switch (end.kind) {
        case LineLink::Kind::None: return {};
        case LineLink::Kind::Serial: return QStringLiteral("COM%1").arg(end.comPort);
        case LineLink::Kind::Device: return QString::fromUtf8(end.DeviceName());
        case LineLink::Kind::Endpoint:
        case LineLink::Kind::DatagramSender: {
            const QString address = QString::fromStdString(InetNtoa(end.address));
            // The network reader knows a sender's address only.
            return end.port == 0 ? address : QStringLiteral("%1:%2").arg(address).arg(end.port);
        }
    }
    return {};
}

}  // namespace

QString TimeText(LineEvent::Time time, const QTimeZone& zone) {
    // The count is passed on as milliseconds since the epoch, so LineEvent::Time has to tick in
    // milliseconds.
    return QDateTime::fromMSecsSinceEpoch(time.time_since_epoch().count(), zone)
        .toString(QStringLiteral("hh:mm:ss.zzz"));
}

QString DirectionText(LineDirection direction) {
    switch (direction) {
        case LineDirection::Sent: return QCoreApplication::translate("LineColumns", "отправлено");
        case LineDirection::Received: return QCoreApplication::translate("LineColumns", "получено");
        case LineDirection::ReceivedRelayed:
            return QCoreApplication::translate("LineColumns", "получено и переслано");
    }
    return {};
}

QString LinkText(const LineEvent& event) {
    // A row that was not relayed has no second end and gets no arrow.
    if (event.relayedTo.kind == LineLink::Kind::None) return EndText(event.link);
    return QStringLiteral("%1 → %2").arg(EndText(event.link), EndText(event.relayedTo));
}

// Both VISCA forms share one name, and a value not listed reads as "D".
QString ProtocolText(FrameProtocol protocol) {
    switch (protocol) {
        case FrameProtocol::PelcoP: return QStringLiteral("P");
        case FrameProtocol::Visca:
        case FrameProtocol::ViscaIp: return QStringLiteral("VISCA");
        default: return QStringLiteral("D");
    }
}

QString BytesHex(std::span<const uint8_t> bytes) {
    QStringList parts;
    // Two digits with a leading zero keep the bytes aligned: 10 becomes "0A". An empty span gives
    // an empty string.
    for (uint8_t byte : bytes) parts << QStringLiteral("%1").arg(byte, 2, 16, QChar('0')).toUpper();
    return parts.join(' ');
}

QString RowBytesText(const LineEvent& event) {
    const QString held = BytesHex(event.Bytes());
    // length counts what the line carried and size what the row kept, so the mark shows that the
    // hex is cut short.
    return event.length > event.size ? held + QStringLiteral(" …") : held;
}

QStringList ColumnTitles() {
    return {QCoreApplication::translate("LineColumns", "Время"),
            QCoreApplication::translate("LineColumns", "Направление"),
            QCoreApplication::translate("LineColumns", "Линия"),
            QCoreApplication::translate("LineColumns", "Протокол"),
            QCoreApplication::translate("LineColumns", "Байты"),
            QCoreApplication::translate("LineColumns", "Значение")};
}
