/*
 * Gives the text of one table cell, and the time and camera number of a row, for both kinds of row
 * a MonitorRow can hold. RowCell picks the kind and hands over to LineCell or OnvifCell, which
 * answer the same column numbers, so line frames and IP camera exchanges line up in one table. An
 * unknown column gives an empty string.
 */
#include "ui/monitor/RowCells.h"

#include <QCoreApplication>

#include "ui/monitor/FrameWords.h"
#include "ui/monitor/LineColumns.h"
#include "ui/monitor/MonitorTableModel.h"

namespace {

QString LineCell(const LineEvent& event, int column, const QTimeZone& zone) {
    switch (column) {
        case MonitorTableModel::Time: return TimeText(event.time, zone);
        case MonitorTableModel::Direction: return DirectionText(event.direction);
        case MonitorTableModel::Link: return LinkText(event);
        case MonitorTableModel::Protocol: return ProtocolText(event.protocol);
        case MonitorTableModel::Bytes: return RowBytesText(event);
        case MonitorTableModel::Meaning: return RowMeaning(event);
        default: return {};
    }
}

// Requests and answers borrow the direction words of line frames, so both kinds read alike in the
// column; only a state change has a word of its own.
QString OnvifDirectionText(OnvifRow::Kind kind) {
    switch (kind) {
        case OnvifRow::Kind::Request: return DirectionText(LineDirection::Sent);
        case OnvifRow::Kind::Answer: return DirectionText(LineDirection::Received);
        case OnvifRow::Kind::State: return QCoreApplication::translate("RowCells", "состояние");
    }
    return {};
}

// A failed exchange says so after its summary, as a doubtful frame does after its words.
QString OnvifMeaning(const OnvifRow& row) {
    // A state row's failed flag adds no mark, because its words already name the state. A failed
    // exchange with an empty summary shows the mark alone, without a leading dash.
    if (!row.failed || row.kind == OnvifRow::Kind::State) return row.meaning;
    const QString mark = QCoreApplication::translate("RowCells", "не выполнено");
    return row.meaning.isEmpty() ? mark : row.meaning + QStringLiteral(" — ") + mark;
}

QString OnvifCell(const OnvifRow& row, int column, const QTimeZone& zone) {
    switch (column) {
        case MonitorTableModel::Time: return TimeText(row.time, zone);
        case MonitorTableModel::Direction: return OnvifDirectionText(row.kind);
        case MonitorTableModel::Link:
            return QCoreApplication::translate("RowCells", "IP-камера %1 (%2)")
                .arg(row.camera)
                .arg(row.address);
        case MonitorTableModel::Protocol: return QStringLiteral("ONVIF");
        case MonitorTableModel::Bytes: return row.operation;
        case MonitorTableModel::Meaning: return OnvifMeaning(row);
        default: return {};
    }
}

}  // namespace

QString RowCell(const MonitorRow& row, int column, const QTimeZone& zone) {
    if (const auto* event = std::get_if<LineEvent>(&row)) return LineCell(*event, column, zone);
    // std::get throws if the row holds another kind, so a third kind in MonitorRow needs its own
    // branch here and in RowCameraOf.
    return OnvifCell(std::get<OnvifRow>(row), column, zone);
}

LineEvent::Time RowTime(const MonitorRow& row) {
    // Works for each kind because both have a member called time of the same type, which
    // std::visit needs for a single return type.
    return std::visit([](const auto& value) { return value.time; }, row);
}

int RowCameraOf(const MonitorRow& row) {
    if (const auto* event = std::get_if<LineEvent>(&row)) return RowCamera(*event);
    return std::get<OnvifRow>(row).camera;
}
