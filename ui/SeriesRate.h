#pragma once

#include <QGroupBox>

class EqualSeriesRate;
class QRadioButton;
class UnequalSeriesRate;

// The frame "系列收付款项的折现率": two options choose which of its two panels, equal or
// unequal amounts, stands in view. Each panel keeps its texts while hidden.
class SeriesRate : public QGroupBox {
  public:
    explicit SeriesRate(QWidget* page);

    // The window's start-up choices: "等额" with its panel, then "1" period in the list.
    void selectStartupDefaults();

  private:
    void showEqualAmounts();
    void showUnequalAmounts();

    QRadioButton* equalOption_;
    EqualSeriesRate* equalAmounts_;
    UnequalSeriesRate* unequalAmounts_;
};
