#pragma once

#include "notebook/HistoryStore.h"

#include <QObject>
#include <QThread>
#include <memory>

// Counts the presses that pass a filter on a thread of its own, through a store of its own
// opened for reading there, so that counting a long history (tens of milliseconds for a
// common search over 100 000 presses) never holds up the window. Every call returns at once;
// counted() follows on the receiver's thread, in the order asked.
class HistoryCounter : public QObject {
    Q_OBJECT

  public:
    explicit HistoryCounter(QString folder, QObject* parent = nullptr);
    // Finishes what is queued, then stops the thread.
    ~HistoryCounter() override;

    // Counts what filter passes; ticket comes back with the count, to tell answers apart.
    void count(const HistoryFilter& filter, int ticket);
    // Opens the history again before the next count: the file may have been made or replaced.
    void reopen();

  signals:
    void counted(int ticket, int total);

  private:
    QString folder_;
    QThread thread_;
    QObject worker_;                      // lives on thread_: the target of the queued work
    std::unique_ptr<HistoryStore> store_; // made, used and destroyed on thread_
};
