#pragma once

#include "calc/SingleSumFactors.h"
#include "calc/TextbookFactors.h"
#include "calc/Working.h"

#include <QGroupBox>

class FactorTableLink;
class QLineEdit;
class WorkingRecord;
class QRadioButton;

// The frame "一次收付款项的终值和现值": future- and present-value factors of a single
// sum under simple or compound interest.
class SingleSumFactors : public QGroupBox {
  public:
    explicit SingleSumFactors(QWidget* page);

    // Chooses "复利"; the choice is read only when a factor is computed.
    void selectCompound();
    // Back to compound interest with every field empty and the rate field focused.
    void reset();

  private:
    using Factor = calc::Computed (*)(calc::Interest interest, float ratePercent, float periods);
    // Computes the factor and writes it behind prefix; table is the factor table that holds
    // it under compound interest.
    void showFactor(Factor factor, calc::FactorKind table, const QString& prefix = {});

    QRadioButton* simple_;
    QRadioButton* compound_;
    QLineEdit* rate_;
    QLineEdit* periods_;
    QLineEdit* result_;
    WorkingRecord* record_;
    FactorTableLink* table_;
};
