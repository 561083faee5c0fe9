#pragma once

#include "calc/Decimal.h"
#include "calc/Outcome.h"
#include "calc/Working.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class GroupPresses;
class QComboBox;
class QGroupBox;
class QLineEdit;
class WorkingRecord;

// The borderless panel for a series of up to 20 unequal amounts: the number of periods is
// picked from a list, the amount of every period asked for in a prompt at each press, and
// the rate per period, in percent, found by the stepwise search.
class UnequalSeriesRate : public QWidget {
  public:
    explicit UnequalSeriesRate(QGroupBox* frame);

    // Shows "1" in the list of periods.
    void selectFirstPeriodCount();
    // Clears both targets, puts the focus into the future value and shows "1" in the list;
    // the last result stays.
    void reset();
    // Where the panel's presses record their working.
    WorkingRecord* record() const { return record_; }
    // The next press takes its amounts from these answers, in order, instead of asking (a
    // recorded press filled back; nothing for a cancelled prompt); where they run out, it
    // asks. Only the next press: it forgets them once over.
    void answerPromptsWith(std::vector<std::optional<QString>> answers);

  private:
    QComboBox* periods_;
    QLineEdit* futureValue_;
    QLineEdit* presentValue_;
    QLineEdit* rate_;
    WorkingRecord* record_;
    GroupPresses* presses_;
};
