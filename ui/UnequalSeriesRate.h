#pragma once

#include "calc/Decimal.h"
#include "calc/Outcome.h"
#include "calc/Working.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class Press;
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
    using RateSearch = calc::Computed (*)(const std::vector<calc::Typed<float>>& amounts,
                                          const calc::Typed<float>& value);
    // Asks for the amounts and searches the rate at which they are worth the value in
    // valueField.
    void compute(QLineEdit* valueField, RateSearch search);
    // Asks for the amount of each period in turn, every prompt even after a cancelled one;
    // the recorded answers, where given, are taken instead of asking.
    std::vector<calc::Typed<float>> askAmounts(std::int16_t periods, Press& press,
                                               const std::vector<std::optional<QString>>& recorded);

    QComboBox* periods_;
    QLineEdit* futureValue_;
    QLineEdit* presentValue_;
    QLineEdit* rate_;
    WorkingRecord* record_;
    std::vector<std::optional<QString>> recordedAnswers_;
};
