#pragma once

#include "calc/Outcome.h"
#include "calc/Working.h"

#include <QGroupBox>

class QLineEdit;
class WorkingRecord;

// The frame "名义利率和有效年利率": converts a nominal rate into the effective annual rate
// and back for a number of compounding periods a year. Each button writes into the field
// of the other rate, so both rate fields are inputs and results by turns.
class RateConversion : public QGroupBox {
  public:
    explicit RateConversion(QWidget* page);

  private:
    // The frame has no reset button; a rejected press clears all three fields itself.
    void clearAfterRejection();

    QLineEdit* nominal_;
    QLineEdit* effective_;
    QLineEdit* periodsPerYear_;
    WorkingRecord* record_;
};
