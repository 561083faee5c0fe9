#pragma once

#include "notebook/HistoryStore.h"
#include "notebook/widgets/HistoryCounter.h"

#include <QAbstractTableModel>
#include <QList>
#include <optional>

// The recorded presses that pass a filter, newest first, read from a history a page at a
// time: the first page when the filter is set, the next when the view scrolls to the end
// (fetchMore), and how many there are in all a moment later (total), counted on the
// counter's thread, so that a history of any length opens as fast as its first page.
// Presses recorded, removed or cleared meanwhile are told to it (addRecorded, removeEntry,
// reload) rather than read again.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    enum Column { Time, Page, Group, Inputs, Outcome, ColumnCount };
    static constexpr int kPageSize = 100;
    // The most presses kept listed as new ones arrive at the top.
    static constexpr int kMostListed = 10 * kPageSize;

    // Reads store, which the caller keeps open (for reading) while the model lives; counter
    // counts the same history. Without a counter the model counts through store, on this
    // thread, once the events queued before it have run.
    HistoryModel(HistoryStore* store, HistoryCounter* counter, QObject* parent = nullptr);

    const HistoryFilter& filter() const { return filter_; }
    // Lists the first page of what filter passes at once; the total follows later.
    void setFilter(const HistoryFilter& filter);
    // Lists the first page again, from the store as it is now.
    void reload();
    // Lists nothing and holds nothing until the next reload, whatever is recorded meanwhile:
    // for a window that is closed.
    void release();
    bool released() const { return released_; }

    const PressEntry& entryAt(int row) const { return entries_.at(row); }
    // The row of a listed press, or -1.
    int rowOf(qint64 id) const;

    // How many presses pass the filter: unknown until counted, a moment after each reload
    // (totalChanged), or at once when the first page held them all.
    std::optional<int> total() const { return total_; }

    // A press just recorded: listed first when it passes the filter and is newer than any
    // listed (the reload may have read it already).
    void addRecorded(const PressEntry& entry);
    // A press removed from the history: no longer listed.
    void removeEntry(qint64 id);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

  signals:
    void totalChanged();
    // New pages, pages and groups the filter may want to offer: each listed press once.
    void entriesListed(const QList<PressEntry>& entries);

  private:
    void setTotal(std::optional<int> total);
    // Asks for the total afresh; an answer to an earlier request is dropped.
    void requestCount();
    void countArrived(int ticket, int total);

    HistoryStore* store_;
    HistoryCounter* counter_;
    HistoryFilter filter_;
    QList<PressEntry> entries_;
    bool exhausted_ = true;     // every press that passes the filter is listed
    qint64 newestListedId_ = 0; // the newest press seen since the reload, listed or not
    std::optional<int> total_;
    int countTicket_ = 0; // the latest request for the total
    bool released_ = false;
};

// Whether a press passes a filter, as the history's queries decide it.
bool PassesFilter(const HistoryFilter& filter, const PressEntry& entry);
