#pragma once
// The line monitor's rows: the newest kCapacity of them, what the filter lets through, pause,
// and the rows as text for the clipboard and for a file. No widgets: the window's table reads
// the shown rows from here.
//
// Pause freezes what is shown: rows that come meanwhile are counted and held back (the newest
// kCapacity of them), and join the table on resume as if they had just come. So nothing is
// lost by a pause unless more than the bound came in it; those count as dropped.
#include <QString>
#include <QTimeZone>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <span>

#include "protocol/LineEvent.h"
#include "ui/monitor/OnvifRow.h"

struct LineTapBatch;

// Received takes relayed rows too, and so does Sent: a relayed frame went both ways. An IP
// camera's state rows show under every direction: they tell what its exchanges came to.
enum class DirectionFilter : uint8_t { All, Sent, Received };

struct MonitorFilter {
    int camera = 0;  // the device number; 0 shows every camera and the rows of no camera
    DirectionFilter direction = DirectionFilter::All;
};

// How the shown rows changed: rows gone from the top (beyond the bound), then rows added at
// the bottom. The window's table model turns it into its remove and insert notices.
struct ShownChange {
    size_t removedAtTop = 0;
    size_t addedAtBottom = 0;
};

class MonitorRows {
public:
    static constexpr size_t kCapacity = 10'000;

    explicit MonitorRows(size_t capacity = kCapacity,
                         const QTimeZone& zone = QTimeZone::systemTimeZone());

    // The rows of one drain of the tap; the rows it had no room for count as dropped.
    ShownChange Add(const LineTapBatch& batch);
    ShownChange Add(const LineEvent& event);
    ShownChange Add(const OnvifRow& row);
    // Empties the table and the held-back rows and sets the counts to 0.
    void Clear();

    // Resuming brings in the held-back rows.
    ShownChange SetPaused(bool paused);
    bool Paused() const { return paused_; }
    size_t HeldBack() const { return heldBack_.size(); }

    // Shows afresh the stored rows the filter lets through.
    void SetFilter(const MonitorFilter& filter);
    const MonitorFilter& Filter() const { return filter_; }

    size_t ShownCount() const { return shown_.size(); }
    // Shown row i, 0 the oldest.
    const MonitorRow& Shown(size_t i) const { return rows_[shown_[i] - firstSerial_]; }

    // Every row since the last clear, kept or not.
    uint64_t Counted() const { return counted_; }
    // Rows no longer kept (beyond the bound, in a long pause) or never seen (the tap was full).
    uint64_t Dropped() const { return dropped_; }
    // Datagrams the system dropped before the panel could read them, as its rows told, since
    // the last clear (also those of rows held back, filtered out or no longer kept).
    uint64_t SystemDropped() const { return systemDropped_; }

    // Shown rows, tab-separated, one a line: time, direction, link, protocol, bytes, meaning.
    QString RowsText(std::span<const size_t> shownRows) const;
    // The file's text: a header line, then every shown row.
    QString SaveText() const;
    // Writes SaveText() as UTF-8, whole or not at all; false with the system's reason.
    bool Save(const QString& path, QString& error) const;

private:
    bool Passes(const MonitorRow& row) const;
    // Into the table, or held back while paused.
    ShownChange Take(std::span<const MonitorRow> rows);
    ShownChange Store(std::span<const MonitorRow> rows);
    QString RowText(const MonitorRow& row) const;

    size_t capacity_;
    QTimeZone zone_;
    std::deque<MonitorRow> rows_;
    uint64_t firstSerial_ = 0;    // serial of rows_.front(); each row's serial is its arrival
    std::deque<uint64_t> shown_;  // serials of the rows shown
    std::deque<MonitorRow> heldBack_;
    MonitorFilter filter_;
    bool paused_ = false;
    uint64_t counted_ = 0;
    uint64_t dropped_ = 0;
    uint64_t systemDropped_ = 0;
};
