#pragma once

#include <QObject>

// Watches every key press of the application: Return or Enter on a focused, enabled push
// button clicks it, as Space does. Anywhere else the keys go on as before, so Enter in a text
// field presses nothing, and Escape is never touched.
class EnterPressesButton : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
