#pragma once

#include "calc/Working.h"
#include "working/NothingComputed.h"

#include <QFutureWatcher>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>

// The working of a calculator group's latest press, kept for the working window and the
// marks. A group records every press and clears the record when it is reset.
//
// A search's exact solution can take long, so a press is recorded without it and the record
// solves it on the exact solutions' own pool (ExactSolutionPool, calc::CompleteExactly), one
// at a time: a newer press, a reset or the record's end calls off the one under way, which
// stops within milliseconds, and only the newest is ever shown.
class WorkingRecord : public QObject {
    Q_OBJECT

  public:
    explicit WorkingRecord(QString caption, QObject* parent = nullptr);
    ~WorkingRecord() override;

    // The group's caption, as the working window's title names it.
    const QString& caption() const { return caption_; }
    // A record that shows the presses of several groups by turns (a recorded press shown
    // again) takes the caption of each.
    void setCaption(QString caption) { caption_ = std::move(caption); }
    // The working of the latest press; empty when nothing was computed since start or reset.
    const std::optional<calc::Working>& working() const { return working_; }
    // The latest press where it computed nothing.
    const std::optional<NothingComputed>& nothing() const { return nothing_; }
    // What the result field showed after that press.
    const QString& displayed() const { return displayed_; }
    // Where the press wrote its answer, and what its marks said of the answer beside what the
    // exact solution may add (an amount answered in a prompt read only in part).
    QObject* answeredIn() const { return answeredIn_; }
    const QStringList& readDoubts() const { return readDoubts_; }

    // What happened to the press's answer after it was shown, worded for the working: a
    // field edited by hand, a kind switched under it. Set by key, so that a later event of
    // the same kind replaces the earlier one.
    QStringList notes() const { return notes_.values(); }
    void setNote(const QString& key, const QString& note);
    void removeNote(const QString& key);

    // Whether the latest press's exact solution is still being found.
    bool exactPending() const;

    // notes: what the press itself did beside computing (a prompt cancelled), worded.
    void record(calc::Working working, QString displayed, QObject* answeredIn = nullptr,
                QStringList readDoubts = {}, QStringList notes = {});
    void recordNothing(NothingComputed nothing, QObject* answeredIn = nullptr,
                       QStringList readDoubts = {});
    void clear();

  signals:
    // After every press and every reset.
    void changed();
    // After a press only, before changed.
    void recorded();
    // The latest press's exact solution has been added to its working.
    void exactArrived();
    // A note was set or removed.
    void noted();

  private:
    void solveNext();
    void solved();
    void callOff();

    QString caption_;
    std::optional<calc::Working> working_;
    std::optional<NothingComputed> nothing_;
    QString displayed_;
    QPointer<QObject> answeredIn_;
    QStringList readDoubts_;
    QMap<QString, QString> notes_;

    // Each press's working is numbered; a solution arrives for the number it was asked for.
    quint64 generation_ = 0;
    std::optional<quint64> waiting_; // a press whose solution waits for the one under way
    std::optional<quint64> solving_; // the press whose solution is under way
    std::shared_ptr<std::atomic<bool>> stop_;
    QFutureWatcher<std::optional<calc::Working>>* watcher_;
};
