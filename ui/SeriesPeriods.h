#pragma once

#include "calc/Decimal.h"
#include "calc/Outcome.h"
#include "calc/Working.h"

#include <QGroupBox>

class QLineEdit;
class WorkingRecord;

// The frame "系列等额收付款项的期间计算": how many equal end-of-period payments
// accumulate to a future value or are worth a present value at a rate per period.
class SeriesPeriods : public QGroupBox {
  public:
    explicit SeriesPeriods(QWidget* page);

    // Clears the five fields and puts the focus into the future value.
    void reset();

  private:
    QLineEdit* futureValue_;
    QLineEdit* presentValue_;
    QLineEdit* rate_;
    QLineEdit* amount_;
    QLineEdit* periods_;
    WorkingRecord* record_;
};
