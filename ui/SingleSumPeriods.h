#pragma once

#include <QGroupBox>

class QLineEdit;
class WorkingRecord;

// The frame "一次性收付款项的期间计算": how many periods a single sum needs to grow from
// its present value to its future value at a compound rate per period.
class SingleSumPeriods : public QGroupBox {
  public:
    explicit SingleSumPeriods(QWidget* page);

    // Clears the four fields and puts the focus into the future value.
    void reset();

  private:
    QLineEdit* futureValue_;
    QLineEdit* presentValue_;
    QLineEdit* rate_;
    QLineEdit* periods_;
    WorkingRecord* record_;
};
