#pragma once

#include "app/Page.h"

class RatePage : public Page {
  public:
    explicit RatePage(QWidget* window);
    void selectStartupDefaults() override;
};
