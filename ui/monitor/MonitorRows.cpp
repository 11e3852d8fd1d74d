/*
 * Keeps a bounded store of monitor rows and, beside it, the serials of those that pass the filter.
 * The Add overloads go through Take, which does the counting and then either holds rows back
 * during a pause or hands them to Store. Store reports how the shown list moved, so a table can
 * follow with small remove and insert steps. Clear and SetFilter report nothing, so after them a
 * table has to be rebuilt whole.
 */
#include "ui/monitor/MonitorRows.h"

#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "protocol/LineTap.h"
#include "ui/monitor/LineColumns.h"
#include "ui/monitor/MonitorTableModel.h"
#include "ui/monitor/RowCells.h"

namespace {

// Each filter excludes the opposite direction instead of asking for its own, which is how a
// relayed row passes both Sent and Received.
bool DirectionPasses(DirectionFilter filter, const MonitorRow& row) {
    if (const auto* onvif = std::get_if<OnvifRow>(&row)) {
        switch (onvif->kind) {
            case OnvifRow::Kind::Request: return filter != DirectionFilter::Received;
            case OnvifRow::Kind::Answer: return filter != DirectionFilter::Sent;
            case OnvifRow::Kind::State: return true;
        }
        return true;
    }
    const LineDirection direction = std::get<LineEvent>(row).direction;
    switch (filter) {
        case DirectionFilter::All: return true;
        case DirectionFilter::Sent: return direction != LineDirection::Received;
        case DirectionFilter::Received: return direction != LineDirection::Sent;
    }
    return true;
}

}  // namespace

MonitorRows::MonitorRows(size_t capacity, const QTimeZone& zone)
    : capacity_(capacity), zone_(zone) {}

ShownChange MonitorRows::Add(const LineTapBatch& batch) {
    // Rows the tap dropped are not in batch.events, so Take can't count them. With 3 events and 2
    // dropped, counted_ grows by 5 and dropped_ by 2.
    counted_ += batch.dropped;
    dropped_ += batch.dropped;
    const std::vector<MonitorRow> rows(batch.events.begin(), batch.events.end());
    return Take(rows);
}

ShownChange MonitorRows::Add(const LineEvent& event) {
    const MonitorRow row = event;
    return Take(std::span(&row, 1));
}

ShownChange MonitorRows::Add(const OnvifRow& onvif) {
    const MonitorRow row = onvif;
    return Take(std::span(&row, 1));
}

ShownChange MonitorRows::Take(std::span<const MonitorRow> rows) {
    counted_ += rows.size();
    // Summed before the pause check, so held-back rows are included. Resuming goes straight to
    // Store, which keeps them from being counted twice.
    for (const MonitorRow& row : rows) {
        if (const auto* event = std::get_if<LineEvent>(&row))
            systemDropped_ += event->systemDropped;
    }
    if (paused_) {
        for (const MonitorRow& row : rows) {
            heldBack_.push_back(row);
            if (heldBack_.size() > capacity_) {
                heldBack_.pop_front();
                ++dropped_;
            }
        }
        return {};
    }
    return Store(rows);
}

ShownChange MonitorRows::Store(std::span<const MonitorRow> rows) {
    const size_t shownBefore = shown_.size();
    size_t removed = 0;
    for (const MonitorRow& row : rows) {
        // Taken before the push, so it is the new row's own serial: with firstSerial_ 100 and 5
        // rows stored, the new one gets 105.
        const uint64_t serial = firstSerial_ + rows_.size();
        rows_.push_back(row);
        if (Passes(row)) shown_.push_back(serial);
        if (rows_.size() > capacity_) {
            // Serials in shown_ ascend, so the oldest stored row can only be at its front. If the
            // filter hid that row, the front is a later serial and the table loses nothing.
            if (!shown_.empty() && shown_.front() == firstSerial_) {
                shown_.pop_front();
                ++removed;
            }
            rows_.pop_front();
            ++firstSerial_;
            ++dropped_;
        }
    }
    // A row that came and went within these events was never in the table.
    removed = std::min(removed, shownBefore);
    // With a capacity of 3, 3 rows shown and 5 passing rows arriving, removed reaches 5 and is cut
    // to 3. The result is 3 removed and 3 added, although 5 arrived.
    return {removed, shown_.size() - (shownBefore - removed)};
}

void MonitorRows::Clear() {
    // Moves past the cleared rows so that their serials are not given out again. The filter and
    // the pause stay as they are.
    firstSerial_ += rows_.size();
    rows_.clear();
    shown_.clear();
    heldBack_.clear();
    counted_ = 0;
    dropped_ = 0;
    systemDropped_ = 0;
}

ShownChange MonitorRows::SetPaused(bool paused) {
    paused_ = paused;
    if (paused) return {};
    // Copied out and emptied first, since Store takes one contiguous span. Resuming when nothing
    // is held back yields an empty change.
    const std::vector<MonitorRow> held(heldBack_.begin(), heldBack_.end());
    heldBack_.clear();
    return Store(held);
}

void MonitorRows::SetFilter(const MonitorFilter& filter) {
    filter_ = filter;
    // Only stored rows are tested here; held-back ones meet the filter in force when Store takes
    // them on resume.
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (Passes(rows_[i])) shown_.push_back(firstSerial_ + i);
    }
}

bool MonitorRows::Passes(const MonitorRow& row) const {
    if (!DirectionPasses(filter_.direction, row)) return false;
    return filter_.camera == 0 || RowCameraOf(row) == filter_.camera;
}

QString MonitorRows::RowText(const MonitorRow& row) const {
    QStringList cells;
    for (int column = 0; column < MonitorTableModel::ColumnCount; ++column)
        cells << RowCell(row, column, zone_);
    return cells.join('\t');
}

QString MonitorRows::RowsText(std::span<const size_t> shownRows) const {
    QString text;
    // The indices are positions among the shown rows, not serials, and must be below ShownCount():
    // Shown does no range check.
    for (size_t i : shownRows) text += RowText(Shown(i)) + '\n';
    return text;
}

QString MonitorRows::SaveText() const {
    QString text = ColumnTitles().join(QChar('\t')) + QChar('\n');
    for (size_t i = 0; i < shown_.size(); ++i) text += RowText(Shown(i)) + '\n';
    return text;
}

bool MonitorRows::Save(const QString& path, QString& error) const {
    QSaveFile file(path);
    const QByteArray bytes = SaveText().toUtf8();
    // QSaveFile writes to a temporary file that replaces the target only on commit. A failed open
    // or a short write skips the commit and leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
