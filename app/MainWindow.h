#pragma once

#include <QWidget>
#include <array>

class Page;
class QTabBar;

// The window "Form1": a tab strip whose four tabs bring their pages into view.
class MainWindow : public QWidget {
  public:
    MainWindow();

  private:
    void load();
    void addTabKeys();
    void switchPages();

    QTabBar* tabStrip_;
    std::array<Page*, 4> pages_;
};
