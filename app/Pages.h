#pragma once

#include <QWidget>

// The four pages of the tab strip, one borderless container each, named "Pic(0)" to
// "Pic(3)". Each builds its frames; the calculator pages also carry the start-up choices
// of their groups.
class Page : public QWidget {
public:
    Page(int index, QWidget* window);

    // The choices the window's load selects on this page, in their order.
    virtual void selectStartupDefaults() {}
};

class TitlePage : public Page {
public:
    explicit TitlePage(QWidget* window);
};

class CoefficientPage : public Page {
public:
    explicit CoefficientPage(QWidget* window);
    void selectStartupDefaults() override;
};

class RatePage : public Page {
public:
    explicit RatePage(QWidget* window);
    void selectStartupDefaults() override;
};

class PeriodPage : public Page {
public:
    explicit PeriodPage(QWidget* window);
};
