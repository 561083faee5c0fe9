#pragma once

#include "calc/SingleSumFactors.h"
#include "calc/TextbookFactors.h"
#include "calc/Working.h"

#include <QGroupBox>

class FactorTableLink;
class GroupPresses;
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
    QRadioButton* simple_;
    QRadioButton* compound_;
    QLineEdit* rate_;
    QLineEdit* periods_;
    QLineEdit* result_;
    WorkingRecord* record_;
    FactorTableLink* table_;
    GroupPresses* presses_;
};
