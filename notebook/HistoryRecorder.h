#pragma once

#include "notebook/HistoryStatus.h"
#include "notebook/PressEntry.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <atomic>
#include <deque>
#include <functional>
#include <memory>

class HistoryStore;
class QTimer;

// Records presses without ever making the window wait: a HistoryStore on a thread of its
// own takes the calls in order, so that a press costs the UI thread a copy of its entry and
// a queued event, whatever the disk or another instance holding the file is doing. Opening
// runs there too, after the window is shown if the caller likes. Every call returns at once;
// the signals say what was done and arrive on the receiver's thread.
//
// A press is committed in its own transaction as soon as the thread reaches it: killed at
// any moment, the program loses at most the press being written and any pressed within the
// same few milliseconds. A press that cannot be written once the history has been opened for
// writing (another program holds the file's lock, the disk is full) is never dropped: it
// waits, with those after it, in order, and they are tried again every kRetryMs until they
// are written, or until the owner discards them (discardWaiting), as when the person quits
// and says so.
class HistoryRecorder : public QObject {
    Q_OBJECT
  public:
    static constexpr int kRetryMs = 1000;

    explicit HistoryRecorder(QString folder, QObject* parent = nullptr);
    // Writes what is queued (unless it was discarded), moves the journal into the file, then
    // stops the thread.
    ~HistoryRecorder() override;

    // Opens the history (HistoryStore::open); opened() follows. Calls made before it are
    // carried out after it.
    void open();
    // Queues a finished press; recorded() follows, with its id, once it is stored. Nothing
    // is queued while recording is off (0 is returned then). Returns the press's ticket.
    quint64 record(const PressEntry& entry);
    // Changes the marks of the press of that ticket, in the file or while it waits: its exact
    // solution arrived and said more about its answer.
    void updateMarks(quint64 ticket, const QList<PressMark>& marks);
    void setRecordingOn(bool on);
    void remove(qint64 id);
    void clear();

    // As last known on this side: at once, without waiting for the thread.
    bool recordingOn() const { return recordingOn_; }
    HistoryStatus status() const;
    // Presses handed to record() and neither stored nor given up yet: those on their way to
    // the file and those waiting after a failed write.
    int unsettled() const { return unsettled_; }
    // Presses that wait after a failed write (with those queued behind them), as last told.
    int waiting() const { return waiting_; }
    // Gives up every press not yet stored; returns how many.
    int discardWaiting();

  signals:
    // The status of the open: its setAsideFile is set this once if the file was moved aside.
    void opened(const HistoryStatus& status);
    void recorded(const PressEntry& entry);
    void removed(qint64 id);
    void cleared();
    // The history became writable or stopped being so (a full disk, …), after the open.
    void statusChanged(const HistoryStatus& status);
    void recordingSwitched(bool on);
    // The number of presses waiting to be written changed (0: none waits).
    void waitingChanged(int waiting);
    // Every press handed over is stored or given up.
    void settled();

  private:
    // Runs work on the recording thread, after everything queued before it.
    void queue(std::function<void()> work);
    // Takes the store's status after a write, and reports a change of it.
    void noteStatus();
    // On the thread: writes the presses that wait, in order, until one fails.
    void writeWaiting();
    void settle(int count);
    void tellWaiting();

    QString folder_;
    QThread thread_;
    QObject worker_;                      // lives on thread_: the target of the queued work
    std::unique_ptr<HistoryStore> store_; // made, used and destroyed on thread_
    // On thread_: presses not yet stored, in order, with their tickets.
    std::deque<std::pair<quint64, PressEntry>> queue_;
    QHash<quint64, qint64> stored_; // on thread_: the ids of the tickets stored lately
    std::atomic<quint64> tickets_ = 0;
    QTimer* retry_ = nullptr; // on thread_
    // On thread_: presses wait after a failed write once the history was written, or where
    // the failure passes (a lock, a full disk); otherwise the status says why none is kept.
    bool everWritable_ = false;
    std::atomic<bool> recordingOn_ = true;
    std::atomic<int> unsettled_ = 0;
    std::atomic<int> waiting_ = 0;
    std::atomic<bool> discard_ = false;
    mutable QMutex statusMutex_;
    HistoryStatus status_;
};
