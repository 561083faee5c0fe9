#pragma once

class QAbstractButton;
class QWidget;

// The button whose click a group is handling: the group's controls note it before the
// group's own handler runs (BuildControls connects first), so that a press can say which
// button made it.
void NotePressedButton(QWidget* group, QAbstractButton* button);
// The button noted last in the group, or nullptr.
QAbstractButton* PressedButton(const QWidget* group);
