#pragma once

#include <QStringList>
#include <QWidget>
#include <array>

class Page;
class QTabBar;

// The window "Form1": a tab strip whose four tabs bring their pages into view.
class MainWindow : public QWidget {
  public:
    MainWindow();

    // The tabs' captions of the three calculator pages and the page that holds a widget
    // ("求 利 率"), or an empty text.
    QStringList calculatorPages() const;
    QString pageOf(const QWidget* widget) const;
    // Brings the page of that caption into view, as a click on its tab does.
    void showPage(const QString& caption);

  private:
    void load();
    void addTabKeys();
    void switchPages();

    QTabBar* tabStrip_;
    std::array<Page*, 4> pages_;
};
