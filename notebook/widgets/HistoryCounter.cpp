/*
 * Runs each count on thread_ by queuing lambdas to worker_, so store_ is made, used and reset only
 * on that thread, and queued calls run in the order they were made.
 */
#include "notebook/widgets/HistoryCounter.h"

#include <utility>

HistoryCounter::HistoryCounter(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    thread_.setObjectName(QStringLiteral("HistoryCounter"));
    worker_.moveToThread(&thread_);
    thread_.start();
}

HistoryCounter::~HistoryCounter() {
    QMetaObject::invokeMethod(
        &worker_,
        [this] {
            store_.reset();
            thread_.quit();
        },
        Qt::QueuedConnection);
    thread_.wait();
}

void HistoryCounter::count(const HistoryFilter& filter, int ticket) {
    QMetaObject::invokeMethod(
        &worker_,
        [this, filter, ticket] {
            if (!store_) {
                // The store is opened by the first count after construction or after reopen(), so
                // a file made or replaced meanwhile is read afresh.
                store_ = std::make_unique<HistoryStore>(folder_);
                store_->openForReading();
            }
            emit counted(ticket, store_->count(filter));
        },
        Qt::QueuedConnection);
}

void HistoryCounter::reopen() {
    QMetaObject::invokeMethod(
        &worker_, [this] { store_.reset(); }, Qt::QueuedConnection);
}
