#pragma once
// The line monitor's table: the rows MonitorRows shows, one column each for time, direction,
// link, protocol, bytes (an IP camera's operation) and meaning. The window tells it how the shown
// rows changed.
#include <QAbstractTableModel>
#include <QTimeZone>

#include "ui/monitor/MonitorRows.h"

class MonitorTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Time, Direction, Link, Protocol, Bytes, Meaning, ColumnCount };

    MonitorTableModel(const MonitorRows& rows, const QTimeZone& zone, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // Rows gone from the top, then rows added at the bottom, as MonitorRows reported.
    void Apply(const ShownChange& change);
    // Every shown row anew (after a clear or a new filter).
    void Reset();

private:
    const MonitorRows& rows_;
    QTimeZone zone_;
    // The rows the view knows of; it follows rows_ between the begin and end notices.
    int count_ = 0;
};
