/*
 * Presents the shown rows of a MonitorRows to a Qt view, read-only and without a copy of their
 * content. MonitorRows changes first, then Apply or Reset brings count_ and the view into line
 * with it. Each ShownChange must be applied once and in order, or count_ drifts from the real
 * number of shown rows.
 */
#include "ui/monitor/MonitorTableModel.h"

#include "ui/monitor/LineColumns.h"
#include "ui/monitor/RowCells.h"

MonitorTableModel::MonitorTableModel(const MonitorRows& rows, const QTimeZone& zone,
                                     QObject* parent)
    : QAbstractTableModel(parent),
      rows_(rows),
      zone_(zone),
      count_(static_cast<int>(rows.ShownCount())) {}

int MonitorTableModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: a valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : count_;
}

int MonitorTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MonitorTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count_) return {};
    return RowCell(rows_.Shown(static_cast<size_t>(index.row())), index.column(), zone_);
}

QVariant MonitorTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const QStringList titles = ColumnTitles();
    return section >= 0 && section < titles.size() ? QVariant(titles[section]) : QVariant();
}

void MonitorTableModel::Apply(const ShownChange& change) {
    // Removal goes first because the insert position depends on it. With 10 rows, 2 removed and 3
    // added: rows 0 to 1 go, count_ becomes 8, rows 8 to 10 are inserted and count_ ends at 11.
    if (change.removedAtTop > 0) {
        beginRemoveRows({}, 0, static_cast<int>(change.removedAtTop) - 1);
        count_ -= static_cast<int>(change.removedAtTop);
        endRemoveRows();
    }
    if (change.addedAtBottom > 0) {
        beginInsertRows({}, count_, count_ + static_cast<int>(change.addedAtBottom) - 1);
        count_ += static_cast<int>(change.addedAtBottom);
        endInsertRows();
    }
}

void MonitorTableModel::Reset() {
    beginResetModel();
    count_ = static_cast<int>(rows_.ShownCount());
    endResetModel();
}
