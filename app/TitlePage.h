/*
 * The title page: a Page whose constructor adds its only label.
 */
#pragma once

#include "app/Page.h"

class TitlePage : public Page {
  public:
    explicit TitlePage(QWidget* window);
};
