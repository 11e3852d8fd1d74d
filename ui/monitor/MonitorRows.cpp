#include "ui/monitor/MonitorRows.h"

#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "protocol/LineTap.h"
#include "ui/monitor/FrameWords.h"
#include "ui/monitor/LineColumns.h"

namespace {

bool DirectionPasses(DirectionFilter filter, LineDirection direction) {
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
    counted_ += batch.dropped;
    dropped_ += batch.dropped;
    return Take(batch.events);
}

ShownChange MonitorRows::Add(const LineEvent& event) { return Take(std::span(&event, 1)); }

ShownChange MonitorRows::Take(std::span<const LineEvent> events) {
    counted_ += events.size();
    for (const LineEvent& event : events) systemDropped_ += event.systemDropped;
    if (paused_) {
        for (const LineEvent& event : events) {
            heldBack_.push_back(event);
            if (heldBack_.size() > capacity_) {
                heldBack_.pop_front();
                ++dropped_;
            }
        }
        return {};
    }
    return Store(events);
}

ShownChange MonitorRows::Store(std::span<const LineEvent> events) {
    const size_t shownBefore = shown_.size();
    size_t removed = 0;
    for (const LineEvent& event : events) {
        const uint64_t serial = firstSerial_ + rows_.size();
        rows_.push_back(event);
        if (Passes(event)) shown_.push_back(serial);
        if (rows_.size() > capacity_) {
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
    return {removed, shown_.size() - (shownBefore - removed)};
}

void MonitorRows::Clear() {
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
    const std::vector<LineEvent> held(heldBack_.begin(), heldBack_.end());
    heldBack_.clear();
    return Store(held);
}

void MonitorRows::SetFilter(const MonitorFilter& filter) {
    filter_ = filter;
    shown_.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (Passes(rows_[i])) shown_.push_back(firstSerial_ + i);
    }
}

bool MonitorRows::Passes(const LineEvent& event) const {
    if (!DirectionPasses(filter_.direction, event.direction)) return false;
    return filter_.camera == 0 || RowCamera(event) == filter_.camera;
}

QString MonitorRows::RowText(const LineEvent& event) const {
    return QStringList{TimeText(event.time, zone_),
                       DirectionText(event.direction),
                       LinkText(event),
                       ProtocolText(event.protocol),
                       RowBytesText(event),
                       RowMeaning(event)}
        .join('\t');
}

QString MonitorRows::RowsText(std::span<const size_t> shownRows) const {
    QString text;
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
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}
