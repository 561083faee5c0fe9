#pragma once

#include "app/MainWindow.h"
#include "tests/support/ModalAnswerer.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QLineEdit;
class QTabBar;

// Field names and the texts to put into them.
using Texts = std::vector<std::pair<QString, QString>>;

// What a press showed: the prompts of its input boxes and the texts of its message boxes.
struct Boxes {
    QStringList prompts;
    QStringList messages;
};

// The real window, shown offscreen, driven by the object names of its controls (names/).
class WindowDriver {
  public:
    WindowDriver();
    ~WindowDriver();

    MainWindow& window() { return *window_; }

    template <class Control = QWidget> Control* find(const QString& name) {
        auto* control = window_->findChild<Control*>(name);
        if (!control && window_->objectName() == name)
            control = qobject_cast<Control*>(window_.get());
        return control;
    }

    QLineEdit* field(const QString& name);
    QString text(const QString& name);
    // The texts of the fields, in the order given.
    QStringList texts(const QStringList& fields);
    // Sets the fields' texts, as a paste would.
    void fill(const Texts& texts);
    // Types into a field, replacing what it held, as a user would.
    void type(const QString& field, const QString& text);

    bool checked(const QString& option);
    bool enabled(const QString& control);
    // Not hidden by the program: whether the control would show on its page in view.
    bool shown(const QString& control);
    // Picks the item at a 0-based index of a drop-down list.
    void chooseItem(const QString& list, int index);

    // The bar of the tab strip.
    QTabBar* tabBar();
    // Chooses the tab at a 0-based index with the mouse.
    void chooseTab(int index);
    // Chooses the tab of the page that holds the control.
    void showPageOf(const QString& control);

    // Clicks a push button or option button; answers the boxes it opens and returns them.
    std::vector<SeenBox> click(const QString& button, Answers answers = {});
    // Clicks a button, answers its prompts and returns what its boxes said.
    Boxes press(const QString& button, Answers answers = {});

    // Waits, the event loop running, until every group's exact solution of its latest press
    // has arrived (or a generous deadline passed); returns whether they all did.
    bool waitForExactSolutions();

    // The object name of the control that has the keyboard focus (main_window::kTabStrip for
    // any part of the tab strip).
    QString focused() const;
    // Gives the tab strip the keyboard focus.
    void focusTabStrip();
    // The controls the Tab key visits from the tab strip until it is back there.
    QStringList tabRound();

  private:
    std::unique_ptr<MainWindow> window_;
};

// The same for any window, the main window or another that holds groups.
bool WaitForExactSolutions(QWidget* window);
