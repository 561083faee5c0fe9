#pragma once

#include "calc/Outcome.h"
#include "calc/TextbookFactors.h"
#include "calc/Working.h"

#include <QGroupBox>

class FactorTableLink;
class GroupPresses;
class QLineEdit;
class WorkingRecord;

// The frame "连续复利的终值和现值": e^(r × n) and e^(−r × n), the rate used as typed.
class ContinuousFactors : public QGroupBox {
  public:
    explicit ContinuousFactors(QWidget* page);

    // Every field empty and the rate field focused.
    void reset();

  private:
    QLineEdit* rate_;
    QLineEdit* periods_;
    QLineEdit* result_;
    WorkingRecord* record_;
    FactorTableLink* table_;
    GroupPresses* presses_;
};
