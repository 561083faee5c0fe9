#pragma once

#include "app/Page.h"

class CoefficientPage : public Page {
  public:
    explicit CoefficientPage(QWidget* window);
    void selectStartupDefaults() override;
};
