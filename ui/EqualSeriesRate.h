#pragma once

#include "calc/Decimal.h"
#include "calc/Outcome.h"
#include "calc/Working.h"

#include <QWidget>
#include <cstdint>

class QGroupBox;
class QLineEdit;
class WorkingRecord;

// The borderless panel for a series of equal amounts: the rate per period, in percent, at
// which n payments of one amount are worth a future or a present value, found by the
// stepwise search.
class EqualSeriesRate : public QWidget {
  public:
    explicit EqualSeriesRate(QGroupBox* frame);

    // Clears the five fields and puts the focus into the amount.
    void reset();
    // Where the panel's presses record their working.
    WorkingRecord* record() const { return record_; }

  private:
    QLineEdit* amount_;
    QLineEdit* periods_;
    QLineEdit* futureValue_;
    QLineEdit* presentValue_;
    QLineEdit* rate_;
    WorkingRecord* record_;
};
