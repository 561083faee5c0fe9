#pragma once

#include <QGroupBox>

class QLineEdit;
class WorkingRecord;

// The frame "一次性收付款的折现率": the rate per period at which a present amount grows
// into a future amount over a number of periods, in closed form.
class SingleSumRate : public QGroupBox {
  public:
    explicit SingleSumRate(QWidget* page);

    // Clears the four fields and puts the focus into the future value.
    void reset();

  private:
    QLineEdit* futureValue_;
    QLineEdit* presentValue_;
    QLineEdit* periods_;
    QLineEdit* rate_;
    WorkingRecord* record_;
};
