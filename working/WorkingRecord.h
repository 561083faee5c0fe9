#pragma once

#include "calc/Working.h"

#include <QObject>
#include <QString>
#include <optional>

// The working of a calculator group's latest press, kept for the working window. A group
// records every press and clears the record when it is reset.
class WorkingRecord : public QObject {
    Q_OBJECT

  public:
    explicit WorkingRecord(QString caption, QObject* parent = nullptr);

    // The group's caption, as the working window's title names it.
    const QString& caption() const { return caption_; }
    // The working of the latest press; empty when nothing was computed since start or reset.
    const std::optional<calc::Working>& working() const { return working_; }
    // What the result field showed after that press.
    const QString& displayed() const { return displayed_; }

    void record(calc::Working working, QString displayed);
    void clear();

  signals:
    // After every press and every reset.
    void changed();
    // After a press only, before changed.
    void recorded();

  private:
    QString caption_;
    std::optional<calc::Working> working_;
    QString displayed_;
};
