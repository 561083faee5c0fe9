/*
 * Keeps a calculator group's latest press and finds a search's exact solution on the exact
 * solutions' pool, one run at a time. record, recordNothing and clear each call off the run under
 * way and bump generation_, so each press gets a new number. record puts the new number in
 * waiting_, and solveNext starts it only when solving_ is empty. When the watcher finishes, solved
 * keeps the result only if its number still equals generation_, then starts whatever waited. Each
 * run gets its own stop flag, shared with the worker.
 */
#include "working/WorkingRecord.h"

#include "calc/ExactCompletion.h"
#include "working/ExactPool.h"

#include <QtConcurrent/QtConcurrentRun>
#include <utility>

namespace {

// Runs on the exact solutions' pool: the working with its exact solution, or nothing when
// called off.
std::optional<calc::Working> Completed(calc::Working working,
                                       std::shared_ptr<std::atomic<bool>> stop) {
    GiveWayOnThisThread();
    try {
        // A stop raised by callOff surfaces as calc::Stopped; returning nothing lets solved drop
        // the run.
        calc::CompleteExactly(working, calc::Stop(stop.get()));
    } catch (const calc::Stopped&) {
        return std::nullopt;
    } catch (const std::exception&) {
        // Any other failure keeps the working but marks it, so exactPending turns false and the
        // press is not solved again.
        working.exactFailed = true;
    }
    return working;
}

} // namespace

WorkingRecord::WorkingRecord(QString caption, QObject* parent)
    : QObject(parent), caption_(std::move(caption)),
      watcher_(new QFutureWatcher<std::optional<calc::Working>>(this)) {
    connect(watcher_, &QFutureWatcherBase::finished, this, &WorkingRecord::solved);
}

WorkingRecord::~WorkingRecord() {
    // The solution under way sees the stop within milliseconds and ends; nothing waits for it.
    callOff();
}

bool WorkingRecord::exactPending() const {
    // False for a press that computed nothing, a working with no question, and once the solution
    // arrived or failed.
    return working_ && working_->question && !working_->exact && !working_->exactFailed;
}

void WorkingRecord::record(calc::Working working, QString displayed, QObject* answeredIn,
                           QStringList readDoubts, QStringList notes) {
    callOff();
    ++generation_;
    notes_.clear();
    for (qsizetype k = 0; k < notes.size(); ++k)
        notes_.insert(QStringLiteral("press-%1").arg(k, 3, 10, QLatin1Char('0')), notes[k]);
    working_ = std::move(working);
    nothing_.reset();
    displayed_ = std::move(displayed);
    answeredIn_ = answeredIn;
    readDoubts_ = std::move(readDoubts);
    if (working_->question) {
        waiting_ = generation_;
        // While an older run (perhaps called off) is still ending, the new press only waits;
        // solved starts it afterwards.
        if (!solving_)
            solveNext();
    }
    emit recorded();
    emit changed();
}

void WorkingRecord::recordNothing(NothingComputed nothing, QObject* answeredIn,
                                  QStringList readDoubts) {
    callOff();
    ++generation_;
    notes_.clear();
    working_.reset();
    nothing_ = std::move(nothing);
    displayed_.clear();
    answeredIn_ = answeredIn;
    readDoubts_ = std::move(readDoubts);
    emit recorded();
    emit changed();
}

void WorkingRecord::setNote(const QString& key, const QString& note) {
    notes_.insert(key, note);
    emit noted();
}

void WorkingRecord::removeNote(const QString& key) {
    if (notes_.remove(key) > 0)
        emit noted();
}

void WorkingRecord::clear() {
    callOff();
    ++generation_;
    notes_.clear();
    working_.reset();
    nothing_.reset();
    displayed_.clear();
    answeredIn_ = nullptr;
    readDoubts_.clear();
    emit changed();
}

void WorkingRecord::callOff() {
    // solving_ is left set, so solved still runs for the called-off run and discards its result.
    waiting_.reset();
    if (stop_)
        stop_->store(true);
}

void WorkingRecord::solveNext() {
    if (!waiting_ || !working_)
        return;
    solving_ = *waiting_;
    waiting_.reset();
    // A new flag for each run: the old run keeps its own flag, already true, after stop_ is
    // replaced.
    stop_ = std::make_shared<std::atomic<bool>>(false);
    // QtConcurrent::run stores its arguments, so the worker completes its own copy of the working,
    // not working_.
    watcher_->setFuture(QtConcurrent::run(ExactSolutionPool(), Completed, *working_, stop_));
}

void WorkingRecord::solved() {
    if (!solving_ || !watcher_->isFinished())
        return;
    std::optional<calc::Working> completed = watcher_->result();
    // A run numbered 3 finishing after a new press made generation_ 4 is stale: its result is
    // dropped, and solveNext starts press 4.
    const bool current = solving_ == generation_;
    solving_.reset();
    if (completed && current && working_) {
        working_ = std::move(*completed);
        emit exactArrived();
    }
    solveNext();
}
