/*
 * Each public call runs on the caller's thread only long enough to wrap its work in a lambda and
 * post it to worker_, which lives on thread_; the lambdas run there one at a time, in the order
 * posted. store_, queue_, stored_ and retry_ are touched only inside those lambdas, while the
 * flags, counters and status_ that callers read are atomics or guarded by statusMutex_. record()
 * raises unsettled_ at once, and each press later settles by being stored, dropped or discarded. A
 * failed write parks the queue behind retry_, whose timeout calls writeWaiting again.
 */
#include "notebook/HistoryRecorder.h"

#include "notebook/HistoryStore.h"

#include <QMutexLocker>
#include <QTimer>
#include <utility>

HistoryRecorder::HistoryRecorder(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    thread_.setObjectName(QStringLiteral("HistoryRecorder"));
    worker_.moveToThread(&thread_);
    thread_.start();
}

HistoryRecorder::~HistoryRecorder() {
    // Posted last, behind all earlier work, so the final flush and the store's close run on
    // thread_ after every press already handed over.
    queue([this] {
        if (!discard_)
            writeWaiting();
        delete retry_;
        store_.reset(); // closes the file, its journal checkpointed
        thread_.quit();
    });
    thread_.wait();
}

void HistoryRecorder::queue(std::function<void()> work) {
    QMetaObject::invokeMethod(&worker_, std::move(work), Qt::QueuedConnection);
}

HistoryStatus HistoryRecorder::status() const {
    const QMutexLocker lock(&statusMutex_);
    return status_;
}

void HistoryRecorder::open() {
    queue([this] {
        store_ = std::make_unique<HistoryStore>(folder_, &discard_);
        const HistoryStatus status = store_->open();
        everWritable_ = status.writable;
        recordingOn_ = store_->recordingOn();
        retry_ = new QTimer;
        retry_->setSingleShot(true);
        retry_->setInterval(kRetryMs);
        connect(retry_, &QTimer::timeout, &worker_, [this] { writeWaiting(); });
        {
            const QMutexLocker lock(&statusMutex_);
            status_ = status;
        }
        emit opened(status);
    });
}

void HistoryRecorder::noteStatus() {
    HistoryStatus now = store_->status();
    // Cleared so that only opened() ever reports a moved-aside file; later changes are judged and
    // reported by writability and problem text alone.
    now.setAsideFile.clear();
    {
        const QMutexLocker lock(&statusMutex_);
        if (now.writable == status_.writable && now.problem == status_.problem)
            return;
        status_ = now;
    }
    emit statusChanged(now);
}

void HistoryRecorder::settle(int count) {
    // A count of 0 changes nothing. settled() fires only on the step that brings unsettled_ to
    // exactly 0; for example, with 3 pending, settle(3) fires it.
    if (count > 0 && (unsettled_ -= count) == 0)
        emit settled();
}

void HistoryRecorder::tellWaiting() {
    // Only presses behind a failed write wait; a queue being written in one go does not.
    const int now = retry_ && retry_->isActive() ? static_cast<int>(queue_.size()) : 0;
    if (waiting_.exchange(now) != now)
        emit waitingChanged(now);
}

quint64 HistoryRecorder::record(const PressEntry& entry) {
    // Checked on the caller's side, so nothing is posted while recording is off. Real tickets
    // start at 1, which leaves 0 to mean none.
    if (!recordingOn_)
        return 0;
    ++unsettled_;
    const quint64 ticket = ++tickets_;
    queue([this, entry, ticket] {
        if (discard_) {
            settle(1);
            return;
        }
        queue_.push_back({ticket, entry});
        // While the retry timer runs, earlier presses are waiting, so a new one joins the back
        // instead of being written ahead of them.
        if (!retry_ || !retry_->isActive())
            writeWaiting();
        else
            tellWaiting();
    });
    return ticket;
}

void HistoryRecorder::updateMarks(quint64 ticket, const QList<PressMark>& marks) {
    if (ticket == 0)
        return;
    queue([this, ticket, marks] {
        // A press that is still queued takes the marks into its entry and is written with them.
        // Otherwise the stored id of its ticket is updated in the file, and a ticket no longer in
        // stored_ is ignored.
        for (auto& [waiting, entry] : queue_)
            if (waiting == ticket) {
                entry.marks = marks;
                return;
            }
        if (store_ && stored_.contains(ticket)) {
            store_->updateMarks(stored_.value(ticket), marks);
            noteStatus();
        }
    });
}

void HistoryRecorder::writeWaiting() {
    if (retry_)
        retry_->stop();
    while (!queue_.empty() && !discard_) {
        if (!store_) { // never opened: nothing can be recorded
            const int given = static_cast<int>(queue_.size());
            queue_.clear();
            settle(given);
            break;
        }
        const HistoryStore::RecordOutcome outcome = store_->tryRecord(queue_.front().second);
        noteStatus();
        // A failure keeps the press first in line only if the history was written before or the
        // failure may pass. For example, a read-only folder at start drops the press (popped and
        // settled, with no recorded signal), while a full disk after a success starts the kRetryMs
        // timer.
        if (outcome.how == HistoryStore::Recorded::Failed &&
            (everWritable_ || store_->failedForAWhile())) {
            retry_->start();
            break;
        }
        auto [ticket, done] = std::move(queue_.front());
        queue_.pop_front();
        settle(1);
        if (outcome.how == HistoryStore::Recorded::Stored) {
            everWritable_ = true;
            done.id = outcome.id;
            // A press's marks change only while it is the group's latest: a few are enough.
            if (stored_.size() > 64)
                stored_.clear();
            stored_.insert(ticket, outcome.id);
            emit recorded(done);
        }
    }
    // discard_ may be set from another thread during the loop; whatever remains is then settled as
    // given up.
    if (discard_ && !queue_.empty()) {
        const int given = static_cast<int>(queue_.size());
        queue_.clear();
        settle(given);
    }
    tellWaiting();
}

int HistoryRecorder::discardWaiting() {
    const int count = unsettled_;
    discard_ = true;
    return count;
}

void HistoryRecorder::setRecordingOn(bool on) {
    // Takes effect at once for this instance, even where the choice cannot be kept.
    recordingOn_ = on;
    queue([this, on] {
        // Set again here because open()'s lambda, if it ran in between, replaced the flag with the
        // file's stored setting.
        recordingOn_ = on;
        if (store_) {
            store_->setRecordingOn(on);
            noteStatus();
        }
        emit recordingSwitched(on);
    });
}

void HistoryRecorder::remove(qint64 id) {
    queue([this, id] {
        if (!store_)
            return;
        const bool done = store_->remove(id);
        noteStatus();
        if (done)
            emit removed(id);
    });
}

void HistoryRecorder::clear() {
    queue([this] {
        if (!store_)
            return;
        const bool done = store_->clear();
        noteStatus();
        if (done)
            emit cleared();
    });
}
