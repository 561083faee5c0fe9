/*
 * Declares the tab strip's fourth page, built wholly by its constructor.
 */
#pragma once

#include "app/Page.h"

class PeriodPage : public Page {
  public:
    explicit PeriodPage(QWidget* window);
};
