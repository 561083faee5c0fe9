#pragma once

#include "calc/Outcome.h"
#include "calc/TextbookFactors.h"
#include "calc/Working.h"

#include <QGroupBox>

class FactorTableLink;
class QLineEdit;
class WorkingRecord;

// The frame "连续复利的终值和现值": e^(r × n) and e^(−r × n), the rate used as typed.
class ContinuousFactors : public QGroupBox {
  public:
    explicit ContinuousFactors(QWidget* page);

    // Every field empty and the rate field focused.
    void reset();

  private:
    using Factor = calc::Computed (*)(float rate, float periods);
    // Computes the factor and writes it behind prefix; table is the factor table that holds
    // it.
    void showFactor(Factor factor, calc::FactorKind table, const QString& prefix = {});

    QLineEdit* rate_;
    QLineEdit* periods_;
    QLineEdit* result_;
    WorkingRecord* record_;
    FactorTableLink* table_;
};
