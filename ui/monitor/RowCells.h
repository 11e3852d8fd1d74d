#pragma once
// A monitor row of either kind as the table and the copied or saved text show it, and what the
// filter reads of it.
#include <QString>
#include <QTimeZone>

#include "ui/monitor/OnvifRow.h"

// The text of a column (MonitorTableModel::Column: time, direction, link, protocol, bytes or
// the operation, meaning).
QString RowCell(const MonitorRow& row, int column, const QTimeZone& zone);
LineEvent::Time RowTime(const MonitorRow& row);
// The device number a row is about; 0 for none.
int RowCameraOf(const MonitorRow& row);
