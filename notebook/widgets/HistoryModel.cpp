/*
 * Lists the filtered history newest first, a page at a time: reload() reads the first kPageSize
 * entries, fetchMore() reads older ones, and addRecorded() and removeEntry() keep rows and total
 * in step as presses come and go. The total is exact once the list is exhausted; otherwise it is
 * asked of HistoryCounter, or counted on the model's thread without one. Every change that makes a
 * pending answer stale bumps countTicket_, and only the answer carrying the latest ticket is kept.
 * release() empties the list and ignores new presses until the next reload().
 */
#include "notebook/widgets/HistoryModel.h"

#include "notebook/widgets/PressText.h"

#include <QTimer>
#include <algorithm>

// Each empty criterion passes every entry; the search text is trimmed and must appear inside the
// entry's search text.
bool PassesFilter(const HistoryFilter& filter, const PressEntry& entry) {
    if (!filter.page.isEmpty() && entry.page != filter.page)
        return false;
    if (!filter.group.isEmpty() && entry.group != filter.group)
        return false;
    const QString text = SearchableText(filter.text.trimmed());
    return text.isEmpty() || HistorySearchText(entry).contains(text);
}

HistoryModel::HistoryModel(HistoryStore* store, HistoryCounter* counter, QObject* parent)
    : QAbstractTableModel(parent), store_(store), counter_(counter) {
    if (counter_)
        connect(counter_, &HistoryCounter::counted, this, &HistoryModel::countArrived);
}

void HistoryModel::setFilter(const HistoryFilter& filter) {
    filter_ = filter;
    reload();
}

void HistoryModel::reload() {
    released_ = false;
    beginResetModel();
    entries_ = store_->newest(filter_, kPageSize);
    exhausted_ = entries_.size() < kPageSize;
    // Lets addRecorded() skip presses already listed or older; 0 when nothing is listed.
    newestListedId_ = entries_.isEmpty() ? 0 : entries_.constFirst().id;
    endResetModel();
    // A page shorter than kPageSize means no older entries remain, so its size is the total and no
    // count is asked; the bumped ticket drops any count still under way.
    if (exhausted_) {
        ++countTicket_;
        setTotal(static_cast<int>(entries_.size()));
    } else {
        // Counting a long history takes longer than its first page: the page is shown first.
        setTotal(std::nullopt);
        requestCount();
    }
    emit entriesListed(entries_);
}

void HistoryModel::requestCount() {
    const int ticket = ++countTicket_;
    if (counter_) {
        counter_->count(filter_, ticket);
        return;
    }
    // Without a counter the count runs on a later turn of the event loop, and is dropped if a
    // newer request, reload or release came first.
    QTimer::singleShot(0, this, [this, ticket] {
        if (ticket == countTicket_)
            setTotal(store_->count(filter_));
    });
}

void HistoryModel::countArrived(int ticket, int total) {
    if (ticket == countTicket_)
        setTotal(total);
}

void HistoryModel::setTotal(std::optional<int> total) {
    if (total == total_)
        return;
    total_ = total;
    emit totalChanged();
}

int HistoryModel::rowOf(qint64 id) const {
    // Newest first: the ids fall down the list.
    const auto found =
        std::lower_bound(entries_.cbegin(), entries_.cend(), id,
                         [](const PressEntry& entry, qint64 wanted) { return entry.id > wanted; });
    return found != entries_.cend() && found->id == id ? static_cast<int>(found - entries_.cbegin())
                                                       : -1;
}

void HistoryModel::release() {
    beginResetModel();
    entries_.clear();
    entries_.squeeze();
    exhausted_ = true;
    released_ = true;
    newestListedId_ = 0;
    endResetModel();
    ++countTicket_;
    setTotal(std::nullopt);
}

void HistoryModel::addRecorded(const PressEntry& entry) {
    // The newest id advances even for a press the filter rejects, so a later notice of that same
    // press is skipped too.
    if (released_ || entry.id <= newestListedId_)
        return;
    newestListedId_ = entry.id;
    if (!PassesFilter(filter_, entry))
        return;
    beginInsertRows({}, 0, 0);
    entries_.prepend(entry);
    endInsertRows();
    if (entries_.size() > kMostListed) {
        // The oldest listed go; scrolling down to them reads them again.
        beginRemoveRows({}, kMostListed, static_cast<int>(entries_.size()) - 1);
        entries_.resize(kMostListed);
        endRemoveRows();
        exhausted_ = false;
    }
    // A count under way may have been made before the press or after it: it is made again.
    if (total_)
        setTotal(*total_ + 1);
    else
        requestCount();
    emit entriesListed({entry});
}

void HistoryModel::removeEntry(qint64 id) {
    const int row = rowOf(id);
    // A press that is not listed changes neither the rows nor the total.
    if (row < 0)
        return;
    beginRemoveRows({}, row, row);
    entries_.removeAt(row);
    endRemoveRows();
    if (total_)
        setTotal(*total_ - 1);
    else
        requestCount();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(entries_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= entries_.size())
        return {};
    const PressEntry& entry = entries_[index.row()];
    // Only the display and tooltip roles carry text; for the Group column the tooltip gives the
    // press's place instead of its group text.
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        switch (index.column()) {
        case Time:
            return PressTimeText(entry);
        case Page:
            return entry.page;
        case Group:
            // The button tells apart two presses of one group: "根据现值求利率".
            return role == Qt::ToolTipRole ? PressPlaceText(entry) : PressGroupText(entry);
        case Inputs:
            return PressInputsText(entry);
        case Outcome:
            return PressOutcomeText(entry);
        default:
            break;
        }
    }
    return {};
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Time:
        return QStringLiteral("时间");
    case Page:
        return QStringLiteral("页面");
    case Group:
        return QStringLiteral("计算");
    case Inputs:
        return QStringLiteral("输入");
    case Outcome:
        return QStringLiteral("结果");
    default:
        return {};
    }
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !exhausted_;
}

void HistoryModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent))
        return;
    const QList<PressEntry> page =
        store_->newest(filter_, kPageSize, entries_.isEmpty() ? 0 : entries_.constLast().id);
    exhausted_ = page.size() < kPageSize;
    if (!page.isEmpty()) {
        const int first = static_cast<int>(entries_.size());
        beginInsertRows({}, first, first + static_cast<int>(page.size()) - 1);
        entries_.append(page);
        endInsertRows();
        emit entriesListed(page);
    }
    // When the last page arrives before the count, every matching entry is listed, so the list's
    // size becomes the total and the pending count is made stale.
    if (exhausted_ && !total_) {
        ++countTicket_;
        setTotal(static_cast<int>(entries_.size()));
    }
}
