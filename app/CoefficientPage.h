#pragma once

#include "app/Page.h"

class AnnuityFactors;
class SingleSumFactors;

// The page "常用系数": the factors of a single sum, of annuities and of continuous
// compounding.
class CoefficientPage : public Page {
  public:
    explicit CoefficientPage(QWidget* window);
    void selectStartupDefaults() override;

  private:
    SingleSumFactors* singleSum_;
    AnnuityFactors* annuity_;
};
