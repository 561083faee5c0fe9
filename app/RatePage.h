#pragma once

#include "app/Page.h"

class SeriesRate;

// The page "求 利 率": nominal and effective rates, the rate of a single sum and the rate
// of a series of payments.
class RatePage : public Page {
  public:
    explicit RatePage(QWidget* window);
    void selectStartupDefaults() override;

  private:
    SeriesRate* series_;
};
