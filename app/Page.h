#pragma once

#include <QWidget>

// One of the four pages of the tab strip: a borderless container named for its tab
// (main_window::kPages), created out of view. The calculator pages also carry the start-up
// choices of their groups.
class Page : public QWidget {
  public:
    Page(int index, QWidget* window);

    // The choices the window's load selects on this page, in their order.
    virtual void selectStartupDefaults() {}
};
