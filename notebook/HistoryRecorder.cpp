#include "notebook/HistoryRecorder.h"

#include "notebook/HistoryStore.h"

#include <QMutexLocker>
#include <utility>

HistoryRecorder::HistoryRecorder(QString folder, QObject* parent)
    : QObject(parent), folder_(std::move(folder)) {
    thread_.setObjectName(QStringLiteral("HistoryRecorder"));
    worker_.moveToThread(&thread_);
    thread_.start();
}

HistoryRecorder::~HistoryRecorder() {
    queue([this] {
        store_.reset();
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
        store_ = std::make_unique<HistoryStore>(folder_);
        const HistoryStatus status = store_->open();
        recordingOn_ = store_->recordingOn();
        {
            const QMutexLocker lock(&statusMutex_);
            status_ = status;
        }
        emit opened(status);
    });
}

void HistoryRecorder::noteStatus() {
    HistoryStatus now = store_->status();
    now.setAsideFile.clear();
    {
        const QMutexLocker lock(&statusMutex_);
        if (now.writable == status_.writable && now.problem == status_.problem)
            return;
        status_ = now;
    }
    emit statusChanged(now);
}

void HistoryRecorder::record(const PressEntry& entry) {
    if (!recordingOn_)
        return;
    queue([this, entry] {
        if (!store_)
            return;
        const qint64 id = store_->record(entry);
        noteStatus();
        if (id == 0)
            return;
        PressEntry recorded = entry;
        recorded.id = id;
        emit this->recorded(recorded);
    });
}

void HistoryRecorder::setRecordingOn(bool on) {
    // Takes effect at once for this instance, even where the choice cannot be kept.
    recordingOn_ = on;
    queue([this, on] {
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
