#pragma once

#include "notebook/HistoryStatus.h"
#include "notebook/PressEntry.h"

#include <QMutex>
#include <QObject>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

class HistoryStore;

// Records presses without ever making the window wait: a HistoryStore on a thread of its
// own takes the calls in order, so that a press costs the UI thread a copy of its entry and
// a queued event, whatever the disk or another instance holding the file is doing. Opening
// runs there too, after the window is shown if the caller likes. Every call returns at once;
// the signals say what was done and arrive on the receiver's thread.
//
// A press is committed in its own transaction as soon as the thread reaches it: killed at
// any moment, the program loses at most the press being written and any pressed within the
// same few milliseconds.
class HistoryRecorder : public QObject {
    Q_OBJECT
  public:
    explicit HistoryRecorder(QString folder, QObject* parent = nullptr);
    // Writes what is queued, then stops the thread.
    ~HistoryRecorder() override;

    // Opens the history (HistoryStore::open); opened() follows. Calls made before it are
    // carried out after it.
    void open();
    // Queues a finished press; recorded() follows, with its id, once it is stored. Nothing
    // is queued while recording is off.
    void record(const PressEntry& entry);
    void setRecordingOn(bool on);
    void remove(qint64 id);
    void clear();

    // As last known on this side: at once, without waiting for the thread.
    bool recordingOn() const { return recordingOn_; }
    HistoryStatus status() const;

  signals:
    // The status of the open: its setAsideFile is set this once if the file was moved aside.
    void opened(const HistoryStatus& status);
    void recorded(const PressEntry& entry);
    void removed(qint64 id);
    void cleared();
    // The history became writable or stopped being so (a full disk, …), after the open.
    void statusChanged(const HistoryStatus& status);
    void recordingSwitched(bool on);

  private:
    // Runs work on the recording thread, after everything queued before it.
    void queue(std::function<void()> work);
    // Takes the store's status after a write, and reports a change of it.
    void noteStatus();

    QString folder_;
    QThread thread_;
    QObject worker_;                      // lives on thread_: the target of the queued work
    std::unique_ptr<HistoryStore> store_; // made, used and destroyed on thread_
    std::atomic<bool> recordingOn_ = true;
    mutable QMutex statusMutex_;
    HistoryStatus status_;
};
