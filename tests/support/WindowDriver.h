#pragma once

#include "app/MainWindow.h"
#include "tests/support/ModalAnswerer.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;

// The real window, shown offscreen, driven by the object names of its controls.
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

    // Types into a field, replacing what it held, as a user would.
    void type(const QString& field, const QString& text);
    // Chooses the tab at a 0-based index with the mouse.
    void chooseTab(int index);
    // Clicks a push button or option button; answers the boxes it opens and returns them.
    std::vector<SeenBox> click(const QString& button,
                               std::vector<std::optional<QString>> answers = {});
    // The object name of the control that has the keyboard focus.
    QString focused() const;
    // The controls the Tab key visits from the tab strip until it is back there.
    QStringList tabRound();

  private:
    std::unique_ptr<MainWindow> window_;
};
