#pragma once

#include "calc/TextbookFactors.h"

#include <QObject>
#include <QString>
#include <optional>

class QAction;
class QLineEdit;
class WorkingRecord;

inline const QString kFactorTableText = QStringLiteral("系数表…");

// The action "系数表…" of a factor group's result field (in its context menu, after
// "计算过程…"): it opens the factor table of the group's latest press. Where the tables hold
// the factor pressed (compound interest, an ordinary annuity, continuous compounding), its
// cell is selected and scrolled into view, unless the periods are not whole or the rate is
// off the tables' grid of 0.01 %; then, and for the factors no table holds (simple
// interest; due, perpetual and deferred annuities), the table of the nearest factor opens
// without a selection. Before the first press, after a reset and after a press whose
// values could not be read, the action is disabled.
class FactorTableLink : public QObject {
  public:
    FactorTableLink(QLineEdit* resultField, WorkingRecord* record);

    // During a press, before its outcome is shown: the table's cell of this factor, at a
    // rate in percent (also for continuous compounding) and a number of periods.
    void aimAt(calc::FactorKind kind, double ratePercent, double periods);
    // The same for a factor no table holds: kind is the nearest table.
    void aimAtTable(calc::FactorKind kind);

    QAction* action() const { return action_; }

    // The result field no longer shows the record's press (its kind was switched under it):
    // the action is disabled until the next press, or until followRecord.
    void forget();
    // The result field shows the record's press again.
    void followRecord();

  private:
    struct Aim {
        calc::FactorKind kind;
        std::optional<std::pair<double, double>> cell; // rate in percent, periods
    };
    void open() const;

    QLineEdit* field_;
    QAction* action_;
    std::optional<Aim> aimed_;     // by the press under way
    std::optional<Aim> shown_;     // by the press the record holds
    std::optional<Aim> forgotten_; // shown_, while the field shows another kind's result
};
